#include "reports/HtmlOutput.h"

#include <QFile>
#include <QStringEncoder>
#include <utility>
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace reports {

QByteArray toHtmlCodePage(const QString& text) {
    {
        QStringEncoder encoder(kHtmlCodePage);
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError()) return bytes;
    }
    // Some character is outside the code page: go character by character.
    QByteArray out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString one = text.mid(i, pair ? 2 : 1);
        QStringEncoder encoder(kHtmlCodePage);
        const QByteArray bytes = encoder.encode(one);
        if (encoder.hasError()) out += "&#" + QByteArray::number(one.toUcs4().value(0)) + ';';
        else out += bytes;
        i += one.size();
    }
    return out;
}

void HtmlWriter::Write(const QString& piece) {
    m_pending += toHtmlCodePage(piece);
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
