#include "reports/HtmlOutput.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>
#include <vector>
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace reports {

namespace {

// The code page as a table, from Unicode to its byte: built once from the code page's own
// decoding of its 256 bytes, so a character that is in the table is one the code page holds.
class CodePageTable {
public:
    CodePageTable() : m_byte(0x10000, -1) {
        QStringDecoder decoder(kHtmlCodePage);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString one = decoder.decode(QByteArrayView(&byte, 1));
            if (decoder.hasError() || one.size() != 1 || one[0] == QChar::ReplacementCharacter) {
                decoder.resetState();
                continue;
            }
            if (m_byte[one[0].unicode()] < 0) m_byte[one[0].unicode()] = short(b);
        }
    }
    // The byte of the character, or -1 when the table does not hold it.
    int byteOf(char16_t c) const { return c < 0x80 ? int(c) : m_byte[c]; }

private:
    std::vector<short> m_byte;
};

const CodePageTable& codePage() {
    static const CodePageTable table;
    return table;
}

// What the table does not hold, character by character through the code page's encoder; a
// character the code page has no byte for becomes a numeric character reference.
void appendSlowly(QByteArray& out, QStringView one) {
    QStringEncoder encoder(kHtmlCodePage);
    const QByteArray bytes = encoder.encode(one);
    if (encoder.hasError()) out += "&#" + QByteArray::number(one.toString().toUcs4().value(0)) + ';';
    else out += bytes;
}

} // namespace

QByteArray toHtmlCodePage(const QString& text) {
    QByteArray out;
    appendHtmlCodePage(out, text);
    return out;
}

void appendHtmlCodePage(QByteArray& out, QStringView text) {
    const CodePageTable& table = codePage();
    // Room for one byte a character, written in place; a character that takes more goes
    // through the slow way and the room is made again for the rest.
    qsizetype at = out.size();
    out.resize(at + text.size());
    char* p = out.data();
    for (qsizetype i = 0; i < text.size();) {
        const int b = table.byteOf(text[i].unicode());
        if (b >= 0) {
            p[at++] = char(b);
            ++i;
            continue;
        }
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype n = pair ? 2 : 1;
        out.resize(at);
        appendSlowly(out, text.mid(i, n));
        i += n;
        at = out.size();
        out.resize(at + text.size() - i);
        p = out.data();
    }
    out.resize(at);
}

void HtmlWriter::Write(const QString& piece) {
    if (m_pending.isEmpty()) m_pending.reserve(80 * 1024); // one flush's worth, grown once
    appendHtmlCodePage(m_pending, piece);
    if (m_pending.size() >= 64 * 1024) Flush();
}

void HtmlWriter::Flush() {
    if (m_pending.isEmpty()) return;
    const QByteArray bytes = std::exchange(m_pending, QByteArray());
    if (m_file.write(bytes) != bytes.size())
        throw platform::FileError(QStringLiteral("Cannot write %1: %2").arg(m_file.fileName(), m_file.errorString()));
}

bool WriteHtmlFile(const QString& path, const std::function<void(HtmlWriter&)>& build) {
    QFile file(path);
    HtmlWriter out(file);
    bool written = false;
    try {
        // An old file that is there must go; a missing one is no failure.
        if (platform::FileGetAttr(path) != -1 && !platform::DeleteFile(path))
            throw platform::FileError(QStringLiteral("Cannot remove %1").arg(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            throw platform::FileError(QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
        build(out);
        out.Flush();
        file.close();
        written = true;
    } catch (...) {
        // What was written up to the failure stays in the file.
        if (file.isOpen()) {
            try {
                out.Flush();
            } catch (...) {
            }
            file.close();
        }
    }
    if (!written)
        platform::Services::messages().MessageBox(QString::fromUtf8(kFileErrorText),
                                                  QString::fromUtf8(kFileErrorCaption), platform::MB_OKCANCEL);
    return written;
}

void ForEachListRow(platform::TQuery& list, const std::function<void(int row)>& visit) {
    if (!list.Active()) throw platform::FileError(QStringLiteral("The list %1 is not open.").arg(list.objectName()));
    list.ForEachRow(visit);
}

} // namespace reports
