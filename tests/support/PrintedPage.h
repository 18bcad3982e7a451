#pragma once
// A page printed to PDF read back as the user sees it on paper (poppler's pdfinfo and
// pdftotext), and the words of the HTML page it was printed from.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace testsupport {

struct PrintedPdf {
    bool read = false; // false when poppler's tools could not read the file
    int pages = 0;
    double width = 0, height = 0; // points
    QString text;                 // pdftotext's plain text
    QStringList words;            // the text split at blanks
};
PrintedPdf readPdf(const QString& pdf);

// What a poppler tool prints for a file ("" when it could not run).
QString popplerOutput(const QString& tool, const QStringList& arguments);

// HTML text with its entities decoded: character references, "&nbsp" (with or without its
// semicolon) as a no-break space, and the four escapes.
QString decodeEntities(const QString& s);

// The words of a page's text as a browser shows it: bytes decoded in Windows-1250, tags and
// their attributes dropped, entities ("&nbsp" also without its semicolon) decoded.
QSet<QString> pageWords(const QByteArray& html);

// The words of `pdf` that are no word of `page` (nor two of its words that pdftotext joined):
// parts of a word broken inside, or text that the page does not show (an entity printed as
// it is written).
QStringList wordsNotOnPage(const PrintedPdf& pdf, const QByteArray& page);

// The words of the first page of `pdf` that touch or cross a ruled line, as the page looks
// printed at 300 dpi: a word's box (pdftotext's, as high as the line of text) with no blank
// pixel between it and a line (a table's border, a rule) that is longer than any line of text
// is high. Each is given as "word (x, y)", its place in points; {"(not read)"} when poppler's
// tools could not read the file.
QStringList wordsOnRuledLines(const QString& pdf);

} // namespace testsupport
