#include "support/PrintedPage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>

namespace testsupport {

QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString decodeEntities(const QString& s) {
    QString out = s;
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    while ((m = numeric.match(out)).hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(),
                    QString::fromUcs4(std::u32string(1, char32_t(m.captured(1).toUInt())).data(), 1));
    static const QRegularExpression nbsp(QStringLiteral("&nbsp;?"));
    out.replace(nbsp, QString(QChar(0xA0)));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

namespace {

QStringList splitWords(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

PrintedPdf readPdf(const QString& pdf) {
    PrintedPdf out;
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    if (!pages.hasMatch() || !size.hasMatch()) return out;
    out.pages = pages.captured(1).toInt();
    out.width = size.captured(1).toDouble();
    out.height = size.captured(2).toDouble();
    // Ligatures ("ﬂ") read back as their letters.
    out.text = popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                   .normalized(QString::NormalizationForm_KC);
    out.words = splitWords(out.text);
    out.read = !out.words.isEmpty();
    return out;
}

QSet<QString> pageWords(const QByteArray& html) {
    QStringDecoder decoder("windows-1250");
    QString text = decoder.decode(html);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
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

} // namespace testsupport
