#pragma once
// The charts of the statistics page. A series (TSeria) is filled as the program fills it:
// cleared, then its points added one after another, each with its value, its label and the
// automatic colour of its position. A chart (TWykres) draws one series with a title and no
// legend, either as a pie (the slices ordered by value, largest first, the largest pulled out,
// each slice labelled) or as bars (each bar in its own colour, each labelled with its value).
// Value labels are written in the process-wide number format (decimal comma). The drawing
// follows the series at the next turn of the event loop, so a series filled point by point is
// drawn once.
#include <QChartView>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QGraphicsSimpleTextItem;
class QBarCategoryAxis;
class QPieSeries;
class QStackedBarSeries;
class QValueAxis;

namespace reports {

class TSeria : public QObject {
    Q_OBJECT
public:
    struct Punkt {
        double Wartosc = 0;
        QString Etykieta;
        QColor Kolor;
    };
    explicit TSeria(QObject* parent, const QString& name);

    void Clear();
    // Adds a point with the automatic colour of its position.
    void Add(double value, const QString& label);
    int Count() const { return int(m_punkty.size()); }
    const Punkt& Point(int i) const { return m_punkty[size_t(i)]; }
    const std::vector<Punkt>& Points() const { return m_punkty; }
    // A value as its label shows it: up to 15 significant digits, the decimal separator of the
    // process-wide format.
    static QString ValueText(double value);
    // The automatic colour of the point at a position.
    static QColor AutoColor(int index);

signals:
    void changed();

private:
    std::vector<Punkt> m_punkty;
};

class TWykres : public QChartView {
    Q_OBJECT
public:
    enum class Rodzaj { Kolowy, Slupkowy };
    TWykres(Rodzaj rodzaj, const QString& name, const QString& title, const QString& seriesName, QWidget* parent);

    TSeria* Seria() const { return m_seria; }
    // Brings the drawing up to date with the series now (it follows by itself at the next turn
    // of the event loop).
    void Odswiez();

    // What is drawn, in drawing order: one entry per slice or bar, "label|value text".
    // A pie's entries come largest first.
    QStringList Pokazane() const;
    // The pie: whether the slice drawn at a position is pulled out.
    bool Wysuniety(int slice) const;
    // The bars: the value labels, in the order of the bars.
    std::vector<QGraphicsSimpleTextItem*> EtykietyWartosci() const { return m_etykiety; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void zaplanuj();
    void rysujKolowy();
    void rysujSlupkowy();
    void ustawEtykiety();

    Rodzaj m_rodzaj;
    TSeria* m_seria;
    bool m_zaplanowane = false;
    QPieSeries* m_pie = nullptr;
    QStackedBarSeries* m_bars = nullptr;
    QBarCategoryAxis* m_osX = nullptr;
    QValueAxis* m_osY = nullptr;
    std::vector<QGraphicsSimpleTextItem*> m_etykiety;
    std::vector<double> m_wartosci; // of the bars as drawn
};

} // namespace reports
