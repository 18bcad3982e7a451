/*
 * Holds a chart's points in TSeria and draws them with TWykres as a pie or as coloured bars. Each
 * Clear or Add emits changed, which TWykres::zaplanuj turns into a single Odswiez at the next turn
 * of the event loop. Odswiez rebuilds the pie slices or the bar sets from the points. For bars,
 * ustawEtykiety then sets the value range and places the label items, and it runs again whenever
 * the plot area changes or the view is resized.
 */
#include "reports/Chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <numeric>
#include "platform/Format.h"

namespace reports {

// ---- series ------------------------------------------------------------------------------

TSeria::TSeria(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

void TSeria::Clear() {
    m_punkty.clear();
    emit changed();
}

void TSeria::Add(double value, const QString& label) {
    // Count() is read before the push, so the colour is that of the new point's own position.
    m_punkty.push_back({value, label, AutoColor(Count())});
    emit changed();
}

QString TSeria::ValueText(double value) { return platform::FloatToStr(value); }

QColor TSeria::AutoColor(int index) {
    static const QColor kolory[] = {QColor(0xD6, 0x3B, 0x3B), QColor(0x3B, 0x8E, 0xD6), QColor(0xF2, 0xC1, 0x2E),
                                    QColor(0x4C, 0xAF, 0x50), QColor(0x9C, 0x5B, 0xC9), QColor(0xF0, 0x84, 0x2C),
                                    QColor(0x26, 0xA6, 0x9A), QColor(0xE9, 0x6F, 0xA8), QColor(0x7F, 0x8C, 0x23),
                                    QColor(0x5C, 0x6B, 0xC0), QColor(0xA1, 0x6E, 0x3C), QColor(0x60, 0x7D, 0x8B)};
    constexpr int n = int(sizeof kolory / sizeof kolory[0]);
    // The double modulo wraps any index into the 12 colours, negative ones too: index 13 gives 1,
    // index -1 gives ((-1 % 12) + 12) % 12 = 11.
    return kolory[((index % n) + n) % n];
}

// ---- chart -------------------------------------------------------------------------------

namespace {

constexpr qreal kOdstepEtykiety = 3; // between a bar's end and its label, in pixels

QFont czcionkaEtykiet() {
    QFont f;
    f.setPointSizeF(7.5);
    return f;
}

} // namespace

TWykres::TWykres(Rodzaj rodzaj, const QString& name, const QString& title, const QString& seriesName, QWidget* parent)
    // The view is made with its own chart: a chart handed over later would leave the view's
    // default chart released to nobody.
    : QChartView(new QChart(), parent), m_rodzaj(rodzaj), m_seria(new TSeria(this, seriesName)) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setMinimumSize(120, 90);

    QChart* c = chart();
    c->setTitle(title);
    QFont titleFont = c->titleFont();
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    c->legend()->hide();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(4, 4, 4, 4));

    if (m_rodzaj == Rodzaj::Kolowy) {
        m_pie = new QPieSeries(c);
        m_pie->setObjectName(seriesName);
        m_pie->setPieSize(0.6);
        c->addSeries(m_pie);
    } else {
        m_bars = new QStackedBarSeries(c);
        m_bars->setObjectName(seriesName);
        m_bars->setBarWidth(0.7);
        m_bars->setLabelsVisible(false); // the value labels are the chart's own
        c->addSeries(m_bars);
        m_osX = new QBarCategoryAxis(c);
        m_osY = new QValueAxis(c);
        m_osY->setLabelsVisible(false); // every bar carries its value
        m_osY->setRange(0, 1);
        c->addAxis(m_osX, Qt::AlignBottom);
        c->addAxis(m_osY, Qt::AlignLeft);
        m_bars->attachAxis(m_osX);
        m_bars->attachAxis(m_osY);
        // The label items are not part of the series, so they must be placed again whenever the
        // plot area moves.
        connect(c, &QChart::plotAreaChanged, this, [this] { ustawEtykiety(); });
    }
    connect(m_seria, &TSeria::changed, this, &TWykres::zaplanuj);
}

void TWykres::zaplanuj() {
    // A burst of Adds sets the flag once and queues one redraw.
    if (m_zaplanowane) return;
    m_zaplanowane = true;
    QTimer::singleShot(0, this, [this] {
        // A direct Odswiez before the timer fires clears the flag, so the queued call then does
        // nothing.
        if (m_zaplanowane) Odswiez();
    });
}

void TWykres::Odswiez() {
    m_zaplanowane = false;
    if (m_rodzaj == Rodzaj::Kolowy) rysujKolowy();
    else rysujSlupkowy();
}

void TWykres::rysujKolowy() {
    const auto& punkty = m_seria->Points();
    // Largest first; equal values keep the order of their points.
    std::vector<int> kolejnosc(punkty.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // The sort works on indices, so the points stay as they are; values 2, 5, 2 give the order 1,
    // 0, 2.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return punkty[size_t(a)].Wartosc > punkty[size_t(b)].Wartosc; });
    m_pie->clear();
    for (size_t k = 0; k < kolejnosc.size(); ++k) {
        const TSeria::Punkt& p = punkty[size_t(kolejnosc[k])];
        auto* slice = m_pie->append(p.Etykieta + QStringLiteral(": ") + TSeria::ValueText(p.Wartosc), p.Wartosc);
        slice->setBrush(p.Kolor);
        slice->setPen(QPen(p.Kolor.darker(140), 1));
        slice->setLabelFont(czcionkaEtykiet());
        // A slice of nothing has no room for its label.
        slice->setLabelVisible(p.Wartosc > 0);
        // After the sort the first slice holds the largest value.
        if (k == 0) {
            slice->setExploded(true);
            slice->setExplodeDistanceFactor(0.1);
        }
    }
}

void TWykres::rysujSlupkowy() {
    const auto& punkty = m_seria->Points();
    const int n = int(punkty.size());
    // A stacked series in which the set of each point holds its value at its own category
    // alone draws every bar in the colour of its point.
    m_bars->clear();
    QStringList kategorie;
    QList<QBarSet*> zestawy;
    m_wartosci.clear();
    for (int i = 0; i < n; ++i) {
        const TSeria::Punkt& p = punkty[size_t(i)];
        auto* set = new QBarSet(p.Etykieta);
        // With 3 points, the point at 1 with value 4 gets the set {0, 4, 0}, so stacking adds only
        // zeros to the other bars.
        QList<qreal> wartosci(n, 0.0);
        wartosci[i] = p.Wartosc;
        set->append(wartosci);
        set->setColor(p.Kolor);
        set->setBorderColor(p.Kolor.darker(140));
        zestawy << set;
        // A category axis needs distinct names; a repeated label gets an invisible mark.
        QString nazwa = p.Etykieta;
        while (kategorie.contains(nazwa)) nazwa += QChar(0x200B);
        kategorie << nazwa;
        m_wartosci.push_back(p.Wartosc);
    }
    m_osX->setCategories(kategorie);
    if (!zestawy.isEmpty()) m_bars->append(zestawy);

    // Label items are only ever added, never deleted; those past n are hidden below and reused by
    // a later draw.
    while (int(m_etykiety.size()) < n) {
        auto* item = new QGraphicsSimpleTextItem(chart());
        item->setFont(czcionkaEtykiet());
        item->setZValue(1000);
        m_etykiety.push_back(item);
    }
    for (int i = 0; i < int(m_etykiety.size()); ++i) {
        m_etykiety[size_t(i)]->setVisible(i < n);
        if (i < n) m_etykiety[size_t(i)]->setText(TSeria::ValueText(m_wartosci[size_t(i)]));
    }
    ustawEtykiety();
}

// Places the value labels over the ends of their bars, turned upright when they are wider than
// a bar's room, and sets the value range so that the longest bar leaves room for its label.
void TWykres::ustawEtykiety() {
    // A pie has no bars and no value labels to place.
    if (!m_bars) return;
    const int n = int(m_wartosci.size());
    const QRectF plot = chart()->plotArea();
    double najwiecej = 0, najmniej = 0;
    for (double v : m_wartosci) {
        najwiecej = std::max(najwiecej, v);
        najmniej = std::min(najmniej, v);
    }
    const QFontMetricsF fm(czcionkaEtykiet());
    qreal szerokosc = 0;
    for (int i = 0; i < n; ++i) szerokosc = std::max(szerokosc, fm.horizontalAdvance(m_etykiety[size_t(i)]->text()));
    const qreal miejsce = n > 0 ? plot.width() / n : plot.width();
    // The room is the plot width split evenly among the bars. With 310 px and 31 bars that is 10
    // px, so a 12 px label exceeds 9.5 and turns upright.
    const bool pionowo = szerokosc > miejsce * 0.95;
    // This is the length a label takes along its bar: its width when upright, the font height
    // otherwise, plus the gap on both sides.
    const qreal zasieg = (pionowo ? szerokosc : fm.height()) + 2 * kOdstepEtykiety;

    // The range: the bars take what the labels leave of the plot's height.
    double gora = najwiecej, dol = najmniej;
    const qreal wysokosc = plot.height();
    const double rozpietosc = najwiecej - najmniej;
    // Both extremes start at 0, so a zero spread means every value is 0 or there are no bars; the
    // range then becomes 0 to 1.
    if (rozpietosc <= 0) {
        gora = 1;
    } else if (wysokosc > 0) {
        const int konce = (najwiecej > 0) + (najmniej < 0);
        // There is one label allowance for each side that has bars. The 20% floor keeps the bars
        // visible when labels would take nearly all the height. With height 200, max 10, min 0 and
        // reach 16: 184 px for bars, so the top becomes 10 + 16·10/184 ≈ 10.87.
        const qreal naSlupki = std::max(wysokosc - konce * zasieg, wysokosc * 0.2);
        const double naPiksel = rozpietosc / naSlupki;
        if (najwiecej > 0) gora = najwiecej + zasieg * naPiksel;
        if (najmniej < 0) dol = najmniej - zasieg * naPiksel;
    } else {
        // A plot with no height yet has no pixels to measure against, so it gets a fixed 15%
        // headroom instead.
        gora = najwiecej * 1.15;
        dol = najmniej * 1.15;
    }
    if (m_osY->min() != dol || m_osY->max() != gora) m_osY->setRange(dol, gora);

    for (int i = 0; i < n; ++i) {
        QGraphicsSimpleTextItem* item = m_etykiety[size_t(i)];
        const double v = m_wartosci[size_t(i)];
        // Category i sits at x = i, so this gives the end of bar i in chart coordinates.
        const QPointF koniec = chart()->mapToPosition(QPointF(i, v), m_bars);
        const QRectF r = item->boundingRect();
        const bool wDol = v < 0;
        if (pionowo) {
            // Read from the bottom up; the text's start sits at the bar's end.
            item->setRotation(-90);
            // Turned by −90°, the text's height runs across the bar, so half of it to the left
            // centres the label.
            const qreal x = koniec.x() - r.height() / 2;
            // The upright text runs upward from its position, so a bar below zero shifts the
            // position down by the text's width to keep the label under the bar's end.
            const qreal y = wDol ? koniec.y() + kOdstepEtykiety + r.width() : koniec.y() - kOdstepEtykiety;
            item->setPos(x, y);
        } else {
            item->setRotation(0);
            const qreal x = koniec.x() - r.width() / 2;
            const qreal y = wDol ? koniec.y() + kOdstepEtykiety : koniec.y() - kOdstepEtykiety - r.height();
            item->setPos(x, y);
        }
    }
}

void TWykres::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // For a pie this returns at once; bars need their labels placed again for the new size.
    ustawEtykiety();
}

QStringList TWykres::Pokazane() const {
    QStringList out;
    if (m_pie) {
        const auto slices = m_pie->slices();
        for (const QPieSlice* s : slices) {
            const QString text = s->label();
            const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
            // Splitting at the last ": " keeps a label that itself holds ": " whole.
            out << text.left(colon) + QLatin1Char('|') + text.mid(colon + 2);
        }
    } else {
        const auto sets = m_bars->barSets();
        for (int i = 0; i < int(sets.size()); ++i)
            out << sets[i]->label() + QLatin1Char('|') + m_etykiety[size_t(i)]->text();
    }
    return out;
}

bool TWykres::Wysuniety(int slice) const {
    // An index outside the slices, or a bar chart, gives false.
    return m_pie && slice >= 0 && slice < m_pie->count() && m_pie->slices()[slice]->isExploded();
}

} // namespace reports
