/*
 * Reads a PDF printed by the program back through poppler's command-line tools and compares it
 * with the HTML page it was printed from. readPdf takes the page count and size from pdfinfo and
 * the words from pdftotext; wordsNotOnPage checks those words against the words of the HTML that
 * pageWords extracts. wordsOnRuledLines renders the first page to a grey PGM, finds long straight
 * runs of ink in it and reports each word whose pdftotext box touches one. Every tool call goes
 * through popplerOutput, so a tool that fails or cannot start yields empty text, which callers
 * read as "not read".
 */
#include "support/PrintedPage.h"

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace testsupport {

QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    // A tool that hangs longer than a minute, crashes or exits non-zero gives an empty string, the
    // same as one that printed nothing.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString decodeEntities(const QString& s) {
    QString out = s;
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    // The text is searched again from its start after each replacement, because each replacement
    // shifts the positions that follow.
    while ((m = numeric.match(out)).hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(),
                    QString::fromUcs4(std::u32string(1, char32_t(m.captured(1).toUInt())).data(), 1));
    static const QRegularExpression nbsp(QStringLiteral("&nbsp;?"));
    out.replace(nbsp, QString(QChar(0xA0)));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // "&amp;" is decoded last so that an escaped entity such as "&amp;lt;" ends up as the text
    // "&lt;" and not as "<".
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

namespace {

QStringList splitWords(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    // No-break spaces, which \s may not cover, count as blanks too, so "&nbsp;" joins no two
    // words.
    return text.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

PrintedPdf readPdf(const QString& pdf) {
    PrintedPdf out;
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    // If either line is missing, the result keeps read false and zero pages.
    if (!pages.hasMatch() || !size.hasMatch()) return out;
    out.pages = pages.captured(1).toInt();
    out.width = size.captured(1).toDouble();
    out.height = size.captured(2).toDouble();
    // Ligatures ("ﬂ") read back as their letters.
    out.text = popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                   .normalized(QString::NormalizationForm_KC);
    out.words = splitWords(out.text);
    // A PDF whose text cannot be read, or that has none, counts as not read even when pdfinfo
    // succeeded.
    out.read = !out.words.isEmpty();
    return out;
}

QSet<QString> pageWords(const QByteArray& html) {
    QStringDecoder decoder("windows-1250");
    QString text = decoder.decode(html);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // A tag becomes a blank rather than nothing, so text on either side of it is split into
    // separate words.
    text.replace(tag, QStringLiteral(" "));
    const QStringList words = splitWords(decodeEntities(text));
    return QSet<QString>(words.begin(), words.end());
}

QStringList wordsNotOnPage(const PrintedPdf& pdf, const QByteArray& page) {
    const QSet<QString> known = pageWords(page);
    QStringList out;
    // pdftotext's plain text may join two words that stand close together ("7 %" as "7%").
    const auto joined = [&known](const QString& w) {
        for (qsizetype cut = 1; cut < w.size(); ++cut)
            if (known.contains(w.left(cut)) && known.contains(w.mid(cut))) return true;
        return false;
    };
    for (const QString& w : pdf.words)
        if (!known.contains(w) && !joined(w)) out << w;
    return out;
}

namespace {

// A grey page as pdftoppm writes it (binary PGM, one byte a pixel).
struct Raster {
    int width = 0, height = 0;
    QByteArray pixels;
    // Ink of any shade: text, and the grey lines Qt draws a table's borders with.
    bool inked(int x, int y) const { return quint8(pixels[qsizetype(y) * width + x]) < 224; }
};

Raster readPgm(const QString& file) {
    Raster out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray bytes = f.readAll();
    static const QRegularExpression head(QStringLiteral("^P5\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
    // The header is matched on the first 64 bytes as Latin-1; the match includes the single blank
    // after 255, so its length is the offset of the first pixel.
    const auto m = head.match(QString::fromLatin1(bytes.left(64)));
    if (!m.hasMatch()) return out;
    const int width = m.captured(1).toInt(), height = m.captured(2).toInt();
    // A file shorter than its header promises gives an empty raster, whose zero width the caller
    // reads as "not read".
    if (bytes.size() - m.capturedLength() < qsizetype(width) * height) return out;
    out.width = width;
    out.height = height;
    out.pixels = bytes.mid(m.capturedLength(), qsizetype(width) * height);
    return out;
}

// A straight run of ink: along a column (x, from y0 to y1) or along a row (y, from x0 to x1).
struct Run {
    bool vertical;
    int at, from, to;
};

std::vector<Run> runsLongerThan(const Raster& r, double length) {
    std::vector<Run> out;
    const auto scan = [&](bool vertical, int lines, int along) {
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i < along;) {
                const auto inked = [&](int k) { return vertical ? r.inked(line, k) : r.inked(k, line); };
                if (!inked(i)) {
                    ++i;
                    continue;
                }
                const int from = i;
                while (i < along && inked(i)) ++i;
                // Only runs strictly longer than length are kept, and the end is inclusive: with
                // length 40.5, a run over pixels 10 to 50 (41 pixels) is kept as from 10 to 50.
                if (i - from > length) out.push_back({vertical, line, from, i - 1});
            }
    };
    // Columns are scanned first and rows second, so one raster yields both vertical and horizontal
    // runs.
    scan(true, r.width, r.height);
    scan(false, r.height, r.width);
    return out;
}

} // namespace

QStringList wordsOnRuledLines(const QString& pdf) {
    // 300 dpi gives 300 / 72 ≈ 4.17 pixels to a point; pdftotext's boxes are in points and are
    // scaled by this to match the raster.
    constexpr double dpi = 300.0, perPoint = dpi / 72.0;
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("page"));
    // The tool's output is not needed; if it fails, the .pgm file is missing and readPgm returns
    // an empty raster.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, image});
    const Raster raster = readPgm(image + QStringLiteral(".pgm"));
    const QString boxes = popplerOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    struct Word {
        QRectF box; // pixels
        QString text;
    };
    std::vector<Word> words;
    double tallest = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        const QPointF topLeft(m.captured(1).toDouble() * perPoint, m.captured(2).toDouble() * perPoint);
        const QPointF bottomRight(m.captured(3).toDouble() * perPoint, m.captured(4).toDouble() * perPoint);
        words.push_back({QRectF(topLeft, bottomRight), decodeEntities(m.captured(5))});
        // The height of the tallest box, in pixels, bounds the runs of ink that the strokes of
        // letters can make.
        tallest = std::max(tallest, words.back().box.height());
    }
    if (raster.width == 0 || words.empty()) return {QStringLiteral("(not read)")};

    // A line longer than the tallest line of text is no part of a letter.
    const std::vector<Run> rules = runsLongerThan(raster, tallest + 2);
    QStringList out;
    for (const Word& w : words) {
        // The box grown by one pixel: ink of a line there touches the word.
        const QRectF near = w.box.adjusted(-1, -1, 1, 1);
        const bool touches = std::any_of(rules.begin(), rules.end(), [&](const Run& rule) {
            const QRectF ink = rule.vertical ? QRectF(rule.at, rule.from, 1, rule.to - rule.from + 1)
                                             : QRectF(rule.from, rule.at, rule.to - rule.from + 1, 1);
            return near.intersects(ink);
        });
        if (touches)
            out << QStringLiteral("%1 (%2, %3)")
                       .arg(w.text)
                       .arg(w.box.left() / perPoint, 0, 'f', 1)
                       .arg(w.box.top() / perPoint, 0, 'f', 1);
    }
    return out;
}

} // namespace testsupport
