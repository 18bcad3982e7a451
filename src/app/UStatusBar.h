#pragma once
// The main window's status bar: a row of fixed-width panels, each with a text and an
// alignment; owner-drawn panels are painted by a callback. A text panel too narrow for its
// text in the bar's font is drawn wide enough for it, and the free panel (the one whose width
// follows the window) gives up that room, so the bar keeps its length.
#include <QWidget>
#include <functional>
#include <vector>

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        QString Text;
        int Width = 50;
        Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool OwnerDraw = false;
    };
    explicit TStatusBar(QWidget* parent = nullptr);
    int PanelCount() const { return int(m_panels.size()); }
    Panel& Panels(int i) { return m_panels.at(i); }
    void AddPanel(const QString& text, int width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                  bool ownerDraw = false);
    void SetPanelText(int i, const QString& text);
    QString PanelText(int i) const { return m_panels.at(i).Text; }
    void SetPanelWidth(int i, int width);
    // The panel that gives up room for texts wider than their panels (-1: none).
    void SetFreePanel(int i);
    // The rectangle in which panel i is drawn.
    QRect PanelRect(int i) const;
    // Draws an owner-drawn panel: (painter, panel index, its rectangle).
    std::function<void(QPainter&, int, const QRect&)> OnDrawPanel;
    QSize sizeHint() const override;

signals:
    // A click on the bar, at this position in the bar's coordinates.
    void clicked(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<int> drawnWidths() const;

    std::vector<Panel> m_panels;
    int m_freePanel = -1;
};
