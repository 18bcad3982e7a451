#include "app/UStatusBar.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SB"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusBar::AddPanel(const QString& text, int width, Qt::Alignment align, bool ownerDraw) {
    m_panels.push_back({text, width, align, ownerDraw});
    update();
}

void TStatusBar::SetPanelText(int i, const QString& text) {
    m_panels.at(i).Text = text;
    update(PanelRect(i));
}

void TStatusBar::SetPanelWidth(int i, int width) {
    m_panels.at(i).Width = width;
    update();
}

QRect TStatusBar::PanelRect(int i) const {
    // A panel given a negative width (the window narrower than the fixed panels) takes no
    // room, so the panels after it never slide over the ones before.
    int x = 0;
    for (int k = 0; k < i && k < int(m_panels.size()); ++k) x += std::max(0, m_panels[k].Width) + 2;
    const int w = i < int(m_panels.size()) ? std::max(0, m_panels[i].Width) : 0;
    return QRect(x, 2, w, height() - 2);
}

QSize TStatusBar::sizeHint() const {
    const int h = fontMetrics().height() + 8;
    int w = 0;
    for (const auto& p : m_panels) w += std::max(0, p.Width) + 2;
    return QSize(w, h);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < int(m_panels.size()); ++i) {
        const QRect r = PanelRect(i);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (m_panels[i].OwnerDraw && OnDrawPanel) {
            OnDrawPanel(p, i, r);
            continue;
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r.adjusted(3, 0, -3, 0), int(m_panels[i].Alignment), m_panels[i].Text);
    }
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}
