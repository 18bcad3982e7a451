#pragma once
// Writing the program's HTML files (the register printout, the order report, bills and
// invoices). Every one of them is written the same way: the old file is removed, the file is
// created anew, its pieces are written one after another in the Windows-1250 code page, and the
// file is closed. The head that each file writes declares that code page
// ("charset=windows-1250"). Text taken from the database goes through QString::toHtmlEscaped()
// ("&", "<", ">" and '"' as entities).
#include <QString>
#include <functional>

class QFile;

namespace platform {
class TQuery;
}

namespace reports {

// The code page of every HTML file of the program.
inline constexpr const char* kHtmlCodePage = "windows-1250";

// The message box of a build that failed.
inline constexpr const char* kFileErrorText = "Nie mogę wykonac operacji: Open, Seek, Read, Close.";
inline constexpr const char* kFileErrorCaption = "File Error";

// The cell openers and the closer that the printouts share: a top-aligned cell of small text,
// aligned left or centred; the end of such a cell, followed by a non-breaking space.
inline const QString kCellLeft = QStringLiteral("<td valign=top align=left>  <font size=1>");
inline const QString kCellCentre = QStringLiteral("<td valign=top align=center><font size=1>");
inline const QString kCellEnd = QStringLiteral("</font>&nbsp;</td>");

// The pieces of the text in Windows-1250. A character that the code page does not hold is
// written as a numeric character reference ("&#1048;"), so the browser still shows it; every
// fixed fragment of the program is plain Windows-1250.
QByteArray toHtmlCodePage(const QString& text);
// The same, appended to `out`.
void appendHtmlCodePage(QByteArray& out, QStringView text);

// The file being written, as handed to a build.
class HtmlWriter {
public:
    explicit HtmlWriter(QFile& file) : m_file(file) {}
    // Writes one piece; raises platform::FileError when it cannot be written.
    void Write(const QString& piece);
    HtmlWriter& operator<<(const QString& piece) {
        Write(piece);
        return *this;
    }
    // Hands what is still held to the file; raises platform::FileError when it cannot.
    void Flush();

private:
    QFile& m_file;
    QByteArray m_pending; // written to the file in large pieces
};

// Writes the HTML file at `path`: removes the old file when there is one, creates the file,
// lets `build` write its pieces and closes the file. Any failure on the way (the old file cannot
// be removed, the file cannot be created or written, `build` raises while reading its rows) ends
// the build: the file, as far as it was written, is closed and the box kFileErrorText captioned
// kFileErrorCaption is shown with OK and Cancel (the answer is not used). A missing old file is
// no failure. Returns true when the whole file was written.
bool WriteHtmlFile(const QString& path, const std::function<void(HtmlWriter&)>& build);

// The walk of a build over the list it prints (platform::TQuery::ForEachRow). A list that is
// not open (its last search failed) has no rows to read: that raises platform::FileError,
// which fails the build, instead of giving an empty page.
void ForEachListRow(platform::TQuery& list, const std::function<void(int row)>& visit);

} // namespace reports
