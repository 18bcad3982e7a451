/*
 * Lays out and paints the status bar's panels from left to right, each followed by a 2-pixel gap.
 * Only drawnWidths decides the widths: it widens text panels that cannot hold their text and takes
 * that room from the free panel. PanelRect, sizeHint and paintEvent all go through it, so the
 * painted panels, their rectangles and the preferred size agree. Each setter only stores the value
 * and schedules a repaint.
 */
#include "app/UStatusBar.h"

#include <algorithm>

namespace {
constexpr int kTextInset = 3; // between a panel's border and its text
}
#include <QFontMetrics>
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
    // A longer text may widen its panel and move the others.
    update();
}

void TStatusBar::SetPanelWidth(int i, int width) {
    m_panels.at(i).Width = width;
    update();
}

void TStatusBar::SetFreePanel(int i) {
    m_freePanel = i;
    update();
}

// Example: a free panel of 100 and a panel of 40 whose text needs 60 px. The second is drawn 60
// wide, extra is 20, and the free panel shrinks to 80, so the widths still add up to 140. If extra
// is larger than the free panel, the free panel stops at 0 and the bar grows by the rest.
std::vector<int> TStatusBar::drawnWidths() const {
    // A panel given a negative width (the window narrower than the fixed panels) takes no
    // room, so the panels after it never slide over the ones before.
    std::vector<int> w(m_panels.size());
    const QFontMetrics fm(font());
    int extra = 0;
    for (size_t k = 0; k < m_panels.size(); ++k) {
        const Panel& p = m_panels[k];
        w[k] = std::max(0, p.Width);
        // The free panel, owner-drawn panels and panels with empty text are never widened and add
        // nothing to extra.
        if (int(k) == m_freePanel || p.OwnerDraw || p.Text.isEmpty()) continue;
        const int needed = fm.horizontalAdvance(p.Text) + 2 * kTextInset;
        if (needed > w[k]) {
            extra += needed - w[k];
            w[k] = needed;
        }
    }
    // With no free panel (-1 or any index out of range), nothing gives up the room and the bar is
    // longer by extra.
    if (m_freePanel >= 0 && m_freePanel < int(w.size()))
        w[size_t(m_freePanel)] = std::max(0, w[size_t(m_freePanel)] - extra);
    return w;
}

QRect TStatusBar::PanelRect(int i) const {
    const std::vector<int> w = drawnWidths();
    int x = 0;
    // x is the sum of the widths of the earlier panels plus a 2-pixel gap for each. An index past
    // the last panel gets width 0 at the position after the last panel.
    for (int k = 0; k < i && k < int(w.size()); ++k) x += w[size_t(k)] + 2;
    return QRect(x, 2, i < int(w.size()) ? w[size_t(i)] : 0, height() - 2);
}

QSize TStatusBar::sizeHint() const {
    const int h = fontMetrics().height() + 8;
    int w = 0;
    for (const int pw : drawnWidths()) w += pw + 2;
    return QSize(w, h);
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < int(m_panels.size()); ++i) {
        const QRect r = PanelRect(i);
        p.setPen(palette().color(QPalette::Mid));
        // The outline is shrunk by one pixel on the right and bottom so it is drawn inside r.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // An owner-drawn panel with no OnDrawPanel set falls through and is drawn as a text panel.
        if (m_panels[i].OwnerDraw && OnDrawPanel) {
            OnDrawPanel(p, i, r);
            continue;
        }
        p.setPen(palette().color(QPalette::WindowText));
        // The text is inset by kTextInset on both sides, the same 2 × kTextInset that drawnWidths
        // adds when it measures the text.
        p.drawText(r.adjusted(kTextInset, 0, -kTextInset, 0), int(m_panels[i].Alignment), m_panels[i].Text);
    }
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button emits clicked. Every release is still passed to QWidget.
    if (event->button() == Qt::LeftButton) emit clicked(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}
