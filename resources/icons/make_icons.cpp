// Draws the program's image list: one 16 x 16 picture per position (and a 32 x 32 one for
// high-density screens), written as PNG files next to this file. The pictures are kept in the
// repository; run this again only to change them:
//   g++ -std=c++20 -fPIC make_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_icons
//   QT_QPA_PLATFORM=offscreen ./make_icons .
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Shared dark outline colour for drawings whose stroke is not derived from their fill.
const QColor kLine(0x2b, 0x2f, 0x36);

// Round joins and caps keep corners and line ends soft at 16 pixels. The width is in canvas units,
// so the painter's scale in main turns a width of 1.0 into two pixels for the 32 x 32 picture.
QPen pen(const QColor& c, double w = 1.0) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Derives an outline colour from a fill. Factor 160 divides the brightness by 1.6, so a value of
// 0xcc (204) comes out at about 127.
QColor darker(const QColor& c) { return c.darker(160); }

// ---- base pictures (16-unit canvas) --------------------------------------------------------

void person(QPainter& p, double x, double y, double s, const QColor& shirt) {
    // Saves the painter state so the offset and scale apply only to this figure. x and y shift it
    // and s shrinks it, as in the three 0.8-scaled figures of picture 16.
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    p.setPen(pen(darker(shirt)));
    p.setBrush(shirt);
    // The shoulders are two curves meeting at (7, 9), and closing the path along y = 15.5 gives
    // the flat base. The head is drawn afterwards so it overlaps the neckline.
    QPainterPath body;
    body.moveTo(1.5, 15.5);
    body.cubicTo(1.5, 10.5, 4.0, 9.0, 7.0, 9.0);
    body.cubicTo(10.0, 9.0, 12.5, 10.5, 12.5, 15.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(pen(QColor(0x9a, 0x6b, 0x3f)));
    p.setBrush(QColor(0xf3, 0xc9, 0x9b));
    p.drawEllipse(QRectF(4.0, 2.0, 6.0, 6.5));
    p.restore();
}

// The back panel with its tab uses the fill darkened by a factor of 1.15, so it reads as a layer
// behind the front. The open front is a slanted quadrilateral reaching x = 15.5; the closed one is
// a plain rectangle.
void folder(QPainter& p, bool open, const QColor& fill) {
    p.setPen(pen(darker(fill)));
    p.setBrush(fill.darker(115));
    QPainterPath back;
    back.moveTo(0.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7.0, 5.0);
    back.lineTo(14.5, 5.0);
    back.lineTo(14.5, 13.5);
    back.lineTo(0.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(fill);
    if (open) {
        QPainterPath front;
        front.moveTo(0.5, 13.5);
        front.lineTo(3.0, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(13.5, 13.5);
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRect(QRectF(0.5, 6.5, 14.0, 7.0));
    }
}

void book(QPainter& p, bool open, const QColor& cover) {
    // Open book: the cover is drawn first. Two white pages follow, their curved tops meeting at
    // the spine x = 8. Then come three pairs of slightly slanted text lines, one line per page.
    if (open) {
        p.setPen(pen(darker(cover)));
        p.setBrush(cover);
        QPainterPath c;
        c.moveTo(0.5, 4.0);
        c.lineTo(0.5, 13.5);
        c.lineTo(15.5, 13.5);
        c.lineTo(15.5, 4.0);
        c.closeSubpath();
        p.drawPath(c);
        p.setPen(pen(QColor(0x80, 0x80, 0x80)));
        p.setBrush(Qt::white);
        QPainterPath left, right;
        left.moveTo(8.0, 4.5);
        left.cubicTo(6.0, 3.0, 3.5, 2.5, 1.5, 3.0);
        left.lineTo(1.5, 12.5);
        left.cubicTo(3.5, 12.0, 6.0, 12.0, 8.0, 13.0);
        left.closeSubpath();
        right.moveTo(8.0, 4.5);
        right.cubicTo(10.0, 3.0, 12.5, 2.5, 14.5, 3.0);
        right.lineTo(14.5, 12.5);
        right.cubicTo(12.5, 12.0, 10.0, 12.0, 8.0, 13.0);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(pen(QColor(0x3a, 0x6f, 0xd8), 0.8));
        for (double yy : {5.5, 7.5, 9.5}) {
            p.drawLine(QPointF(3.0, yy), QPointF(6.7, yy + 0.6));
            p.drawLine(QPointF(9.3, yy + 0.6), QPointF(13.0, yy));
        }
    } else {
        // Closed book: the white strip is drawn before the cover, so the cover, painted second,
        // overlaps its top edge and only the page edges show below.
        p.setPen(pen(darker(cover)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 12.0, 10.0, 2.5));
        p.setBrush(cover);
        QPainterPath c;
        c.addRoundedRect(QRectF(2.5, 1.5, 11.0, 11.0), 1.0, 1.0);
        p.drawPath(c);
        p.setPen(pen(cover.lighter(150), 1.2));
        p.drawLine(QPointF(4.5, 2.5), QPointF(4.5, 11.5));
        p.setPen(pen(Qt::white, 1.0));
        p.drawLine(QPointF(7.0, 5.0), QPointF(11.5, 5.0));
        p.drawLine(QPointF(7.0, 7.0), QPointF(10.5, 7.0));
    }
}

// x and w place the sheet horizontally (by default 2.5 to 12.5), and the top right corner is cut 3
// units each way. The fold is an unclosed triangle: the fill covers it, but the stroke draws only
// its two inner edges.
void page(QPainter& p, double x = 2.5, double w = 10.0, bool lines = true) {
    p.setPen(pen(QColor(0x6b, 0x6b, 0x6b)));
    p.setBrush(Qt::white);
    QPainterPath s;
    s.moveTo(x, 0.5);
    s.lineTo(x + w - 3.0, 0.5);
    s.lineTo(x + w, 3.5);
    s.lineTo(x + w, 15.5);
    s.lineTo(x, 15.5);
    s.closeSubpath();
    p.drawPath(s);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    QPainterPath ear;
    ear.moveTo(x + w - 3.0, 0.5);
    ear.lineTo(x + w - 3.0, 3.5);
    ear.lineTo(x + w, 3.5);
    p.drawPath(ear);
    if (lines) {
        p.setPen(pen(QColor(0x8f, 0xa9, 0xd6), 0.9));
        // Rules start at y 5.5 and step by 2 while below 14, giving five lines at 5.5, 7.5, 9.5,
        // 11.5 and 13.5, each inset 2 units from both sides.
        for (double yy = 5.5; yy < 14.0; yy += 2.0) p.drawLine(QPointF(x + 2.0, yy), QPointF(x + w - 2.0, yy));
    }
}

// Drawing order makes the layering: the paper first, the body over its lower edge, then the output
// sheet in front of the body. The green dot is drawn with no outline.
void printer(QPainter& p) {
    p.setPen(pen(QColor(0x6b, 0x6b, 0x6b)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 0.5, 7.0, 6.0));
    p.setPen(pen(kLine));
    p.setBrush(QColor(0x8d, 0x96, 0xa3));
    p.drawRoundedRect(QRectF(0.5, 5.5, 15.0, 7.0), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.setPen(pen(QColor(0x6b, 0x6b, 0x6b)));
    p.drawRect(QRectF(3.5, 10.5, 9.0, 5.0));
    p.setPen(pen(QColor(0x8f, 0xa9, 0xd6), 0.8));
    p.drawLine(QPointF(5.0, 12.5), QPointF(11.0, 12.5));
    p.drawLine(QPointF(5.0, 14.0), QPointF(10.0, 14.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xc0, 0x4a));
    p.drawEllipse(QRectF(12.0, 7.0, 2.0, 2.0));
}

// The handle is stroked first so the semi-transparent lens (alpha 220) covers its inner end. The
// highlight arc uses Qt's sixteenths of a degree, starting at 100 degrees and spanning 70.
void magnifier(QPainter& p, double x, double y, double s) {
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    p.setPen(pen(QColor(0x5a, 0x3a, 0x1e), 2.6));
    p.drawLine(QPointF(10.0, 10.0), QPointF(14.5, 14.5));
    p.setPen(pen(kLine, 1.4));
    p.setBrush(QColor(0xcf, 0xe9, 0xfb, 220));
    p.drawEllipse(QRectF(1.5, 1.5, 9.5, 9.5));
    p.setPen(pen(Qt::white, 1.0));
    p.drawArc(QRectF(3.5, 3.5, 5.5, 5.5), 100 * 16, 70 * 16);
    p.restore();
}

// Uniting the rounded body with the tail before drawing gives one outline, with no stroke where
// the two shapes join.
void bubble(QPainter& p, const QColor& fill) {
    p.setPen(pen(darker(fill)));
    p.setBrush(fill);
    QPainterPath b;
    b.addRoundedRect(QRectF(0.5, 1.0, 14.5, 10.0), 3.5, 3.5);
    QPainterPath tail;
    tail.moveTo(3.0, 10.0);
    tail.lineTo(2.0, 15.0);
    tail.lineTo(7.0, 10.5);
    tail.closeSubpath();
    p.drawPath(b.united(tail));
}

void flag(QPainter& p, const QColor& c) {
    p.setPen(pen(QColor(0x55, 0x55, 0x55), 1.3));
    p.drawLine(QPointF(3.0, 1.0), QPointF(3.0, 15.5));
    p.setPen(pen(darker(c)));
    p.setBrush(c);
    QPainterPath f;
    f.moveTo(3.5, 1.5);
    f.cubicTo(6.5, 0.0, 9.0, 3.5, 14.5, 1.8);
    f.lineTo(14.5, 8.5);
    f.cubicTo(9.0, 10.2, 6.5, 6.7, 3.5, 8.2);
    f.closeSubpath();
    p.drawPath(f);
}

void calculator(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(QColor(0x55, 0x60, 0x70));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11.0, 15.0), 1.5, 1.5);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.setPen(pen(QColor(0x2e, 0x5e, 0x30), 0.8));
    p.drawRect(QRectF(4.0, 2.0, 8.0, 3.5));
    p.setPen(Qt::NoPen);
    // Keys form a 3 x 3 grid. Columns start at 4.0, 6.9 and 9.8 and rows at 7.0, 9.8 and 12.6, and
    // only the bottom right key (r = 2, c = 2) is orange.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 && r == 2 ? QColor(0xf0, 0x8a, 0x24) : QColor(0xee, 0xee, 0xee));
            p.drawRect(QRectF(4.0 + c * 2.9, 7.0 + r * 2.8, 2.1, 2.0));
        }
}

void calendar(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 2.0, 15.0, 13.5), 1.2, 1.2);
    p.setBrush(QColor(0xd9, 0x3a, 0x32));
    p.drawRect(QRectF(0.5, 2.0, 15.0, 4.0));
    p.setPen(pen(kLine, 1.3));
    p.drawLine(QPointF(4.5, 0.7), QPointF(4.5, 3.5));
    p.drawLine(QPointF(11.5, 0.7), QPointF(11.5, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x7b, 0x8c));
    // Twelve day cells in three rows of four, with columns starting at x 2.5, 5.5, 8.5 and 11.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(2.5 + c * 3.0, 7.5 + r * 2.6, 2.0, 1.7));
}

void coins(QPainter& p) {
    const QColor gold(0xf2, 0xc0, 0x35);
    p.setPen(pen(QColor(0x9a, 0x6f, 0x0a)));
    // Three flat coins are stacked upward, drawn from the bottom so each higher one overlaps the
    // one below. The bottom coin (i = 0) is darkened by a factor of 1.16, the next by 1.08 and the
    // top not at all.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(gold.darker(100 + 8 * (2 - i)));
        p.drawEllipse(QRectF(1.0, 10.0 - i * 3.0, 10.0, 4.5));
    }
    p.setBrush(gold);
    p.drawEllipse(QRectF(7.0, 6.5, 8.5, 8.5));
    p.setPen(pen(QColor(0x9a, 0x6f, 0x0a), 1.0));
    QFont f;
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    // Only the first character of the string is drawn, centred on the front coin.
    p.drawText(QRectF(7.0, 6.5, 8.5, 8.5), Qt::AlignCenter, QStringLiteral("zł").left(1));
}

void floppy(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(QColor(0x35, 0x5f, 0xb5));
    QPainterPath d;
    d.moveTo(0.5, 0.5);
    d.lineTo(13.0, 0.5);
    d.lineTo(15.5, 3.0);
    d.lineTo(15.5, 15.5);
    d.lineTo(0.5, 15.5);
    d.closeSubpath();
    p.drawPath(d);
    p.setBrush(QColor(0xd8, 0xdd, 0xe4));
    p.drawRect(QRectF(3.5, 0.5, 8.0, 5.0));
    p.setBrush(kLine);
    p.drawRect(QRectF(8.5, 1.5, 2.0, 3.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 8.5, 11.0, 7.0));
}

void paperclip(QPainter& p) {
    p.setPen(pen(QColor(0x60, 0x6a, 0x78), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath c;
    c.moveTo(10.5, 5.0);
    c.lineTo(10.5, 12.0);
    // Each arc starts exactly where the path currently is, (10.5, 12) and then (5.5, 3.5), so no
    // connecting segment is added. Negative sweeps run clockwise on screen, bending the wire round
    // the bottom and then over the top.
    c.arcTo(QRectF(5.5, 9.5, 5.0, 5.0), 0, -180);
    c.lineTo(5.5, 3.5);
    c.arcTo(QRectF(5.5, 0.5, 7.0, 6.0), 180, -180);
    c.lineTo(12.5, 12.5);
    p.drawPath(c);
}

void globe(QPainter& p) {
    p.setPen(pen(QColor(0x1d, 0x5a, 0x99)));
    p.setBrush(QColor(0x5d, 0xa9, 0xe9));
    p.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
    p.setBrush(QColor(0x4c, 0xae, 0x4f));
    p.setPen(pen(QColor(0x2e, 0x6e, 0x30), 0.8));
    QPainterPath land;
    land.moveTo(4.0, 3.5);
    land.cubicTo(7.0, 2.5, 8.5, 5.0, 7.0, 7.0);
    land.cubicTo(5.5, 8.5, 7.5, 11.0, 5.5, 12.5);
    land.cubicTo(3.0, 11.0, 2.0, 7.0, 4.0, 3.5);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(10.0, 5.5);
    land2.cubicTo(12.5, 5.0, 14.0, 7.0, 13.5, 9.0);
    land2.cubicTo(12.0, 11.0, 10.5, 9.5, 10.0, 5.5);
    p.drawPath(land2);
    // Half-transparent white (alpha 150) is used for one meridian ellipse and the equator, so the
    // land shows through them.
    p.setPen(pen(QColor(255, 255, 255, 150), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.0, 1.0, 6.0, 14.0));
    p.drawLine(QPointF(1.0, 8.0), QPointF(15.0, 8.0));
}

// The text box sits half a unit below the circle, which lowers the centred character slightly.
void roundSign(QPainter& p, const QColor& fill, const QString& text) {
    p.setPen(pen(darker(fill)));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.0, 1.5, 14.0, 14.0), Qt::AlignCenter, text);
}

void bulb(QPainter& p) {
    p.setPen(pen(QColor(0xb0, 0x85, 0x00)));
    p.setBrush(QColor(0xff, 0xe0, 0x4f));
    QPainterPath b;
    b.addEllipse(QRectF(3.0, 0.5, 10.0, 10.0));
    p.drawPath(b);
    p.setPen(pen(kLine));
    p.setBrush(QColor(0x9e, 0xa7, 0xb3));
    p.drawRect(QRectF(5.5, 10.5, 5.0, 3.5));
    p.drawLine(QPointF(6.5, 15.0), QPointF(9.5, 15.0));
    p.setPen(pen(Qt::white, 1.0));
    p.drawArc(QRectF(5.0, 2.5, 4.0, 4.0), 100 * 16, 80 * 16);
}

void envelope(QPainter& p) {
    p.setPen(pen(QColor(0x6b, 0x6b, 0x6b)));
    p.setBrush(QColor(0xfb, 0xf5, 0xe6));
    p.drawRect(QRectF(0.5, 3.5, 15.0, 10.0));
    p.setBrush(Qt::NoBrush);
    // The flap is an open polyline from both top corners to the centre, drawn with no brush so the
    // body's fill stays visible.
    p.drawPolyline(QPolygonF({QPointF(0.5, 3.5), QPointF(8.0, 9.5), QPointF(15.5, 3.5)}));
}

void exitDoor(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(QColor(0xa0, 0x6a, 0x3c));
    p.drawRect(QRectF(1.5, 0.5, 8.0, 15.0));
    p.setBrush(QColor(0xf2, 0xc0, 0x35));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7.0, 7.5, 1.5, 1.5));
    p.setPen(pen(QColor(0xc6, 0x28, 0x28), 1.8));
    // A red arrow leaves the door to the right: a shaft and two head strokes meeting at (15, 8).
    p.drawLine(QPointF(9.0, 8.0), QPointF(15.0, 8.0));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15.0, 8.0));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15.0, 8.0));
}

void archiveBox(QPainter& p) {
    p.setPen(pen(QColor(0x7a, 0x52, 0x24)));
    p.setBrush(QColor(0xd9, 0xa8, 0x62));
    p.drawRect(QRectF(1.5, 5.5, 13.0, 10.0));
    p.setBrush(QColor(0xc2, 0x8e, 0x45));
    p.drawRect(QRectF(0.5, 2.5, 15.0, 3.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 7.5, 5.0, 2.0));
}

void chart(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 15.0, 15.0));
    p.setPen(Qt::NoPen);
    const QColor cols[] = {QColor(0x3a, 0x6f, 0xd8), QColor(0x4c, 0xae, 0x4f), QColor(0xf0, 0x8a, 0x24)};
    const double hs[] = {6.0, 10.0, 4.0};
    // Bars stand on y = 14 with heights 6, 10 and 4 at x 2.5, 6.5 and 10.5, so each top is 14
    // minus its height.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(cols[i]);
        p.drawRect(QRectF(2.5 + i * 4.0, 14.0 - hs[i], 3.0, hs[i]));
    }
}

void tagLabel(QPainter& p) {
    p.setPen(pen(QColor(0x7b, 0x4a, 0x12)));
    p.setBrush(QColor(0xf5, 0xb9, 0x4a));
    QPainterPath t;
    t.moveTo(0.5, 7.0);
    t.lineTo(6.5, 1.0);
    t.lineTo(14.5, 1.0);
    t.lineTo(14.5, 13.0);
    t.lineTo(6.5, 13.0);
    t.closeSubpath();
    p.drawPath(t);
    p.setBrush(Qt::white);
    // The white circle is the hole near the pointed end.
    p.drawEllipse(QRectF(5.0, 5.5, 2.5, 2.5));
}

void languages(QPainter& p) {
    p.setPen(pen(QColor(0x1d, 0x5a, 0x99)));
    p.setBrush(QColor(0x5d, 0xa9, 0xe9));
    p.drawRoundedRect(QRectF(0.5, 0.5, 9.0, 9.0), 1.5, 1.5);
    p.setPen(pen(QColor(0x2e, 0x6e, 0x30)));
    p.setBrush(QColor(0x7c, 0xc5, 0x7f));
    // The second square, drawn after the first, covers the first one's lower right corner where
    // they overlap (6.5 to 9.5 in both directions).
    p.drawRoundedRect(QRectF(6.5, 6.5, 9.0, 9.0), 1.5, 1.5);
    QFont f;
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0.5, 0.5, 9.0, 9.0), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(6.5, 6.5, 9.0, 9.0), Qt::AlignCenter, QStringLiteral("B"));
}

void trash(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(QColor(0xb8, 0xc0, 0xcb));
    QPainterPath c;
    c.moveTo(3.0, 4.5);
    c.lineTo(13.0, 4.5);
    c.lineTo(12.0, 15.5);
    c.lineTo(4.0, 15.5);
    c.closeSubpath();
    p.drawPath(c);
    p.drawRect(QRectF(1.5, 2.5, 13.0, 2.0));
    p.drawRect(QRectF(6.0, 0.5, 4.0, 2.0));
    p.setPen(pen(QColor(0x6b, 0x74, 0x80), 0.9));
    for (double xx : {6.0, 8.0, 10.0}) p.drawLine(QPointF(xx, 6.5), QPointF(xx, 13.5));
}

void translatorSeal(QPainter& p) {
    // A full-size figure, with a red disc and a gold ring drawn over its lower right corner.
    person(p, 0.0, 0.0, 1.0, QColor(0x4a, 0x5d, 0x7e));
    p.setPen(pen(QColor(0x8e, 0x1b, 0x1b)));
    p.setBrush(QColor(0xd9, 0x3a, 0x32));
    p.drawEllipse(QRectF(9.5, 8.5, 6.0, 6.0));
    p.setPen(pen(QColor(0xf5, 0xd0, 0x60), 1.0));
    p.drawEllipse(QRectF(11.0, 10.0, 3.0, 3.0));
}

// ---- overlays in the lower right corner ---------------------------------------------------

void badgeCircle(QPainter& p, const QColor& fill) {
    // Common backing for overlays: a 7-unit disc from 8.5 to 15.5, centred on (12, 12). Overlays
    // are called after a base picture, so they cover its corner.
    p.setPen(pen(darker(fill)));
    p.setBrush(fill);
    p.drawEllipse(QRectF(8.5, 8.5, 7.0, 7.0));
}

void plus(QPainter& p) {
    badgeCircle(p, QColor(0x2e, 0xa0, 0x43));
    p.setPen(pen(Qt::white, 1.4));
    // Both strokes cross at the disc centre (12, 12).
    p.drawLine(QPointF(12.0, 10.2), QPointF(12.0, 13.8));
    p.drawLine(QPointF(10.2, 12.0), QPointF(13.8, 12.0));
}

void cross(QPainter& p) {
    badgeCircle(p, QColor(0xd3, 0x2f, 0x2f));
    p.setPen(pen(Qt::white, 1.4));
    p.drawLine(QPointF(10.6, 10.6), QPointF(13.4, 13.4));
    p.drawLine(QPointF(13.4, 10.6), QPointF(10.6, 13.4));
}

void bigCross(QPainter& p) {
    // A wide dark stroke under a narrower bright one leaves a dark border of 0.7 units on each
    // side, (3.4 - 2.0) / 2.
    p.setPen(pen(QColor(0x8e, 0x1b, 0x1b), 3.4));
    p.drawLine(QPointF(4.0, 4.0), QPointF(12.0, 12.0));
    p.drawLine(QPointF(12.0, 4.0), QPointF(4.0, 12.0));
    p.setPen(pen(QColor(0xe5, 0x39, 0x35), 2.0));
    p.drawLine(QPointF(4.0, 4.0), QPointF(12.0, 12.0));
    p.drawLine(QPointF(12.0, 4.0), QPointF(4.0, 12.0));
}

void tick(QPainter& p) {
    badgeCircle(p, QColor(0x2e, 0xa0, 0x43));
    p.setPen(pen(Qt::white, 1.4));
    p.drawPolyline(QPolygonF({QPointF(10.2, 12.2), QPointF(11.6, 13.6), QPointF(14.0, 10.6)}));
}

void clock(QPainter& p) {
    p.setPen(pen(kLine));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8.0, 8.0, 7.5, 7.5));
    p.setPen(pen(kLine, 1.0));
    // The hands start at the face centre (11.75, 11.75), which is the face's origin 8.0 plus half
    // its 7.5-unit size.
    p.drawLine(QPointF(11.75, 11.75), QPointF(11.75, 9.5));
    p.drawLine(QPointF(11.75, 11.75), QPointF(13.5, 12.5));
}

void pencil(QPainter& p) {
    p.save();
    // Drawn in a frame rotated about (12, 12). Qt's positive 45 degrees turns clockwise on screen,
    // so the tip at local (0, 4.5) lands near (8.8, 15.2) and the eraser end points to the upper
    // right.
    p.translate(12.0, 12.0);
    p.rotate(45);
    p.setPen(pen(QColor(0x7b, 0x4a, 0x12), 0.8));
    p.setBrush(QColor(0xf5, 0xb9, 0x4a));
    p.drawRect(QRectF(-1.6, -6.5, 3.2, 8.0));
    p.setBrush(QColor(0xf3, 0xc9, 0x9b));
    QPainterPath tip;
    tip.moveTo(-1.6, 1.5);
    tip.lineTo(1.6, 1.5);
    tip.lineTo(0.0, 4.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(0xe5, 0x73, 0x73));
    p.drawRect(QRectF(-1.6, -7.5, 3.2, 1.5));
    p.restore();
}

void arrowDown(QPainter& p, const QColor& c) {
    p.setPen(pen(darker(c)));
    p.setBrush(c);
    // The shaft runs from y 8 to 11.5, and the head widens to 8.5 to 15.5 with its point at (12,
    // 15.5).
    p.drawPolygon(QPolygonF({QPointF(10.5, 8.0), QPointF(13.5, 8.0), QPointF(13.5, 11.5), QPointF(15.5, 11.5),
                             QPointF(12.0, 15.5), QPointF(8.5, 11.5), QPointF(10.5, 11.5)}));
}

void arrowRight(QPainter& p, const QColor& c) {
    p.setPen(pen(darker(c)));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(7.5, 10.5), QPointF(11.5, 10.5), QPointF(11.5, 8.5), QPointF(15.5, 12.0),
                             QPointF(11.5, 15.5), QPointF(11.5, 13.5), QPointF(7.5, 13.5)}));
}

void star(QPainter& p) {
    QPolygonF s;
    // Ten points alternate between radius 4.0 (even i) and 1.7 (odd i), stepping 36 degrees from
    // straight up. For example, i = 0 gives (12, 8), the top point of a five-pointed star centred
    // on (12, 12).
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? 1.7 : 4.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        s << QPointF(12.0 + r * std::cos(a), 12.0 + r * std::sin(a));
    }
    p.setPen(pen(QColor(0xb0, 0x85, 0x00), 0.8));
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawPolygon(s);
}

void strike(QPainter& p) {
    p.setPen(pen(QColor(0xd3, 0x2f, 0x2f), 1.8));
    // A slightly rising red line across the whole picture.
    p.drawLine(QPointF(0.5, 9.0), QPointF(15.5, 7.0));
}

// ---- the list -------------------------------------------------------------------------------

const QColor kBlue(0x2f, 0x6d, 0xcc);
const QColor kOlive(0x9e, 0xa8, 0x3c);
const QColor kYellow(0xf2, 0xc6, 0x4d);
const QColor kShirt(0x3f, 0x7f, 0xc8);

using Draw = std::function<void(QPainter&)>;

// The vector index becomes the file number in main, so each picture keeps its position. Entries
// that combine a base picture with an overlay call the overlay last so it is painted on top.
std::vector<Draw> pictures() {
    std::vector<Draw> v(61);
    // Captureless helpers, copied into the [=] lambdas below so several entries reuse the same
    // base drawing.
    auto client = [](QPainter& p) { person(p, 1.0, 0.0, 1.0, kShirt); };
    auto file = [](QPainter& p) { page(p); };
    v[0] = client;
    v[1] = [](QPainter& p) { book(p, true, kBlue); };
    v[2] = [](QPainter& p) { book(p, false, kBlue); };
    v[3] = [](QPainter& p) { folder(p, true, kOlive); };
    v[4] = [](QPainter& p) { folder(p, false, kYellow); };
    v[5] = [=](QPainter& p) {
        client(p);
        plus(p);
    };
    v[6] = [=](QPainter& p) {
        folder(p, false, kYellow);
        plus(p);
    };
    v[7] = [](QPainter& p) {
        bubble(p, QColor(0x8e, 0xc5, 0xf0));
        clock(p);
    };
    v[8] = [](QPainter& p) {
        bubble(p, QColor(0x8e, 0xc5, 0xf0));
        tick(p);
    };
    v[9] = [=](QPainter& p) {
        file(p);
        pencil(p);
    };
    v[10] = [](QPainter& p) {
        book(p, true, kBlue);
        bigCross(p);
    };
    v[11] = [](QPainter& p) { printer(p); };
    v[12] = [](QPainter& p) {
        printer(p);
        tick(p);
    };
    v[13] = [=](QPainter& p) {
        file(p);
        magnifier(p, 5.0, 5.0, 0.7);
    };
    v[14] = [](QPainter& p) { paperclip(p); };
    v[15] = [](QPainter& p) { floppy(p); };
    v[16] = [](QPainter& p) {
        person(p, 4.0, 0.0, 0.8, QColor(0x6a, 0x9f, 0xd8));
        person(p, 0.0, 3.0, 0.8, kShirt);
        person(p, 7.0, 3.5, 0.8, QColor(0x2e, 0x5e, 0x9e));
    };
    v[17] = [](QPainter& p) {
        // Each folder is drawn inside save/restore so its translation does not move the next one.
        // The darker rear folder comes first and is partly covered by the front one.
        p.save();
        p.translate(1.5, -2.0);
        folder(p, false, kYellow.darker(110));
        p.restore();
        p.save();
        p.translate(-0.5, 1.5);
        folder(p, false, kYellow);
        p.restore();
    };
    v[18] = [](QPainter& p) {
        p.save();
        p.translate(2.0, -1.5);
        // Scaling to 0.85 shrinks each 16-unit book to about 13.6 units, so the shifted pair fits
        // the picture.
        p.scale(0.85, 0.85);
        book(p, false, QColor(0x4c, 0xae, 0x4f));
        p.restore();
        p.save();
        p.translate(-1.5, 1.5);
        p.scale(0.85, 0.85);
        book(p, false, kBlue);
        p.restore();
    };
    v[19] = [](QPainter& p) { magnifier(p, 0.0, 0.0, 1.0); };
    v[20] = [](QPainter& p) {
        magnifier(p, 0.0, 0.0, 1.0);
        cross(p);
    };
    v[21] = [=](QPainter& p) {
        client(p);
        pencil(p);
    };
    v[22] = [=](QPainter& p) {
        client(p);
        cross(p);
    };
    v[23] = [](QPainter& p) {
        folder(p, false, kYellow);
        pencil(p);
    };
    v[24] = [](QPainter& p) {
        folder(p, false, kYellow);
        cross(p);
    };
    v[25] = [](QPainter& p) {
        folder(p, true, kOlive);
        p.save();
        p.translate(7.0, 1.0);
        // A half-size page placed at (7, 1): its sheet spans x 8.25 to 13.25 and y 1.25 to 8.75,
        // above the open folder and under the plus badge.
        p.scale(0.5, 0.5);
        page(p);
        p.restore();
        plus(p);
    };
    v[26] = [](QPainter& p) { coins(p); };
    v[27] = [](QPainter& p) { calculator(p); };
    v[28] = [](QPainter& p) { calendar(p); };
    v[29] = [=](QPainter& p) {
        file(p);
        QFont f;
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0xc6, 0x28, 0x28));
        // The text box matches the page's inner area, so the character is centred on the sheet.
        p.drawText(QRectF(2.5, 5.0, 10.0, 9.0), Qt::AlignCenter, QStringLiteral("%"));
    };
    v[30] = [=](QPainter& p) {
        file(p);
        p.save();
        p.translate(6.0, 6.0);
        // Coins at 0.6 scale placed from (6, 6) fill roughly x 6.6 to 15.3, the lower right of the
        // page.
        p.scale(0.6, 0.6);
        coins(p);
        p.restore();
    };
    v[31] = [](QPainter& p) { roundSign(p, QColor(0x2f, 0x6d, 0xcc), QStringLiteral("?")); };
    v[32] = [](QPainter& p) { bulb(p); };
    const QColor flags[7] = {QColor(0xe0, 0x24, 0x24), QColor(0xf5, 0x8a, 0x1f), QColor(0xf7, 0xd7, 0x1e),
                             QColor(0x2f, 0xa8, 0x3e), QColor(0x1f, 0x5f, 0xd6), QColor(0x1f, 0xc8, 0xd6),
                             QColor(0x8b, 0x5a, 0x2b)};
    for (int i = 0; i < 7; ++i) {
        // The colour is copied into each lambda, so entries 33 to 39 each keep their own flag
        // colour.
        const QColor c = flags[i];
        v[size_t(33 + i)] = [c](QPainter& p) { flag(p, c); };
    }
    // Draws nothing, so entry 40 is written as a fully transparent picture and the file numbering
    // stays continuous.
    v[40] = [](QPainter&) {};
    v[41] = [](QPainter& p) { globe(p); };
    v[42] = [](QPainter& p) { roundSign(p, QColor(0x1f, 0x8a, 0x9e), QStringLiteral("i")); };
    v[43] = [](QPainter& p) { archiveBox(p); };
    v[44] = [](QPainter& p) { exitDoor(p); };
    v[45] = [](QPainter& p) { chart(p); };
    v[46] = [](QPainter& p) { envelope(p); };
    v[47] = [](QPainter& p) {
        folder(p, true, kOlive);
        arrowDown(p, QColor(0x2e, 0xa0, 0x43));
    };
    v[48] = [](QPainter& p) {
        floppy(p);
        arrowRight(p, QColor(0x2e, 0xa0, 0x43));
    };
    v[49] = [](QPainter& p) {
        book(p, false, kBlue);
        pencil(p);
    };
    v[50] = [](QPainter& p) {
        book(p, false, kBlue);
        strike(p);
    };
    v[51] = [](QPainter& p) { trash(p); };
    v[52] = [](QPainter& p) {
        tagLabel(p);
        plus(p);
    };
    v[53] = [](QPainter& p) {
        tagLabel(p);
        pencil(p);
    };
    v[54] = [](QPainter& p) {
        tagLabel(p);
        cross(p);
    };
    v[55] = [](QPainter& p) {
        languages(p);
        plus(p);
    };
    v[56] = [](QPainter& p) { translatorSeal(p); };
    v[57] = [=](QPainter& p) {
        file(p);
        star(p);
    };
    v[58] = [=](QPainter& p) {
        file(p);
        plus(p);
    };
    v[59] = [](QPainter& p) {
        languages(p);
        pencil(p);
    };
    v[60] = [](QPainter& p) {
        languages(p);
        cross(p);
    };
    return v;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text with QFont needs a QGuiApplication to exist. The first argument is the output
    // folder, by default the current one.
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto list = pictures();
    for (size_t i = 0; i < list.size(); ++i) {
        for (int scale : {1, 2}) {
            // Each picture is rendered twice, at 16 x 16 and 32 x 32. The image is filled
            // transparent first because a new QImage's pixels are uninitialised.
            QImage img(16 * scale, 16 * scale, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            // Scaling by 1 or 2 lets every drawing use the same 16-unit coordinates.
            p.scale(scale, scale);
            if (list[i]) list[i](p);
            // Painting is ended before saving so the image holds the finished drawing.
            p.end();
            const QString name = QStringLiteral("%1/%2%3.png")
                                     .arg(dir)
                                     .arg(i, 2, 10, QChar('0'))
                                     .arg(scale == 2 ? QStringLiteral("@2x") : QString());
            // The first failing save ends the run with exit code 1, and files written before it
            // are left in place.
            if (!img.save(name)) return 1;
        }
    }
    return 0;
}
