// Reading follows the Windows profile functions: a section starts at a line "[name]", a key line
// is "name=value" (blanks around the name and the value do not count, and one pair of double
// quotes around the value is taken off), a line beginning with ";" is a comment, names are
// compared without regard to letter case, and the first key of a name wins. Writing changes
// the one line concerned: a new key goes after the last line of its section, a new section at
// the end of the file. The file keeps its own line ends (a new file gets CR LF, as on Windows).
// Every call reads the file afresh, so the object never works on an old picture of it; only
// while a TIniChanges scope is open are a file's writes made to a picture of it in memory,
// which every read of that file then sees, and written to the file once when the scope commits.
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <map>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace platform {

namespace {

struct Section {
    QString name;
    qsizetype header; // the line of "[name]"
    qsizetype end;    // one past its last line
};

struct Document {
    QStringList lines;
    bool crlf = true;
    bool exists = false;
    std::vector<Section> sections;

    void index();
    qsizetype findKey(const QString& section, const QString& key, QString* value = nullptr) const;
};

bool sectionLine(const QString& line, QString& name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(const QString& line, QString& key, QString* value = nullptr) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return false;
    qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0) return false;
    key = t.left(eq).trimmed();
    if (key.isEmpty()) return false;
    if (value) {
        QString v = t.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void Document::index() {
    sections.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (sectionLine(lines[i], name)) {
            if (!sections.empty()) sections.back().end = i;
            sections.push_back({name, i, lines.size()});
        }
    }
}

qsizetype Document::findKey(const QString& section, const QString& key, QString* value) const {
    for (const auto& s : sections) {
        if (!sameName(s.name, section)) continue;
        for (qsizetype i = s.header + 1; i < s.end; ++i) {
            QString k;
            if (keyLine(lines[i], k, value) && sameName(k, key)) return i;
        }
    }
    return -1;
}

// Line breaks cannot stand in a value or a name: each becomes one blank.
QString oneLine(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// A file that exists but cannot be read is never written over.
FileError unreadable(const QString& fileName, const QString& reason) {
    return FileError(QStringLiteral("Nie można odczytać pliku %1, więc nie zostanie on zmieniony.\n"
                                    "Sprawdź, czy ten plik można odczytywać, a potem powtórz polecenie.")
                         .arg(fileName),
                     reason);
}

FileError noCodePage(const QString& fileName) {
    return FileError(QStringLiteral("Nie można odczytać ani zapisać pliku %1: biblioteka Qt tej instalacji nie zna "
                                    "strony kodowej Windows-1250.\nZainstaluj program ponownie z pakietami Qt z "
                                    "obsługą ICU.")
                         .arg(fileName));
}

QString decodeText(const QByteArray& bytes, TIniFile::Encoding encoding, const QString& fileName) {
    if (encoding == TIniFile::Encoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid()) throw noCodePage(fileName);
    return decoder.decode(bytes);
}

// Reads the file. A missing file is an empty document. A file that exists but cannot be read
// is an empty document for reading and an error for writing (so it is never overwritten).
Document load(const QString& fileName, bool forWriting, TIniFile::Encoding encoding) {
    Document doc;
    QFile file(fileName);
    if (!file.exists()) {
        doc.index();
        return doc;
    }
    doc.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (forWriting) throw unreadable(fileName, file.errorString());
        doc.index();
        return doc;
    }
    const QString text = decodeText(file.readAll(), encoding, fileName);
    qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    doc.crlf = firstBreak < 0 || (firstBreak > 0 && text[firstBreak - 1] == QLatin1Char('\r'));
    doc.lines = text.split(QLatin1Char('\n'));
    if (!doc.lines.isEmpty() && doc.lines.last().isEmpty()) doc.lines.removeLast(); // the break after the last line
    for (auto& line : doc.lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    doc.index();
    return doc;
}

// The text in the file's encoding. In Windows-1250 a character the code page does not hold
// becomes "?", as Windows writes it (never the control byte 0x1A, which readers in text mode take
// for the end of the file).
QByteArray encodeText(const QString& text, TIniFile::Encoding encoding, const QString& fileName) {
    if (encoding == TIniFile::Encoding::Utf8) return text.toUtf8();
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid()) throw noCodePage(fileName);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QStringEncoder one("windows-1250");
        const QByteArray b = one.encode(QStringView(text).mid(i, n));
        bytes += one.hasError() ? QByteArray("?") : b;
        i += n;
    }
    return bytes;
}

void save(const QString& fileName, const Document& doc, TIniFile::Encoding encoding) {
    const QString eol = doc.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const auto& line : doc.lines) text += line + eol;
    const QByteArray bytes = encodeText(text, encoding, fileName);
    QString error;
    if (!WriteFileAtomically(fileName, bytes, &error)) throw fileNotWritten(fileName, error);
}

// A line as the file gives it back once written: what the code page cannot hold reads back as
// its substitute. The pictures of TIniChanges hold their lines so, and their files end as if
// each write had gone to the file and been read again.
QString asStored(const QString& line, TIniFile::Encoding encoding) {
    bool plain = true;
    for (const QChar c : line) plain = plain && c.unicode() < 0x80;
    return plain ? line : decodeText(encodeText(line, encoding, QString()), encoding, QString());
}

// The files changed in the open TIniChanges scope, by their absolute paths.
struct Picture {
    QString fileName;
    TIniFile::Encoding encoding;
    Document doc;
    bool changed = false;
};
struct Pending {
    int depth = 0;
    std::map<QString, Picture> files;
};
thread_local Pending g_pending;

QString pictureKey(const QString& fileName) { return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()); }

// The file as a read sees it: its picture while one is held, else the file itself.
Document readDocument(const QString& fileName, TIniFile::Encoding encoding) {
    if (g_pending.depth > 0) {
        const auto it = g_pending.files.find(pictureKey(fileName));
        if (it != g_pending.files.end()) return it->second.doc;
    }
    return load(fileName, false, encoding);
}

// Applies `change` (which says whether it changed anything) to the file: to its picture while
// a TIniChanges scope is open, else to the file at once.
template <class Change>
void changeDocument(const QString& fileName, TIniFile::Encoding encoding, Change change) {
    if (g_pending.depth > 0) {
        const QString key = pictureKey(fileName);
        auto it = g_pending.files.find(key);
        if (it == g_pending.files.end())
            it = g_pending.files.emplace(key, Picture{fileName, encoding, load(fileName, true, encoding)}).first;
        Picture& p = it->second;
        if (change(p.doc)) {
            p.doc.index();
            p.changed = true;
        }
        return;
    }
    Document doc = load(fileName, true, encoding);
    if (change(doc)) save(fileName, doc, encoding);
}

} // namespace

TIniChanges::TIniChanges() : m_outermost(g_pending.depth++ == 0) {}

TIniChanges::~TIniChanges() {
    --g_pending.depth;
    if (m_outermost) g_pending.files.clear(); // what was not committed is dropped
}

void TIniChanges::Commit() {
    if (!m_outermost) return;
    std::map<QString, Picture> files = std::exchange(g_pending.files, {});
    for (const auto& [key, p] : files)
        if (p.changed) save(p.fileName, p.doc, p.encoding);
}

struct TIniFile::Impl {};

TIniFile::TIniFile(const QString& fileName, Encoding encoding)
    : d(nullptr), m_fileName(fileName), m_encoding(encoding) {}

TIniFile::~TIniFile() { delete d; }

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    Document doc = readDocument(m_fileName, m_encoding);
    QString value;
    return doc.findKey(section, key, &value) >= 0 ? value : def;
}

namespace {
// A number as the Windows reader takes it: decimal with an optional sign, or hexadecimal after
// "0x" (or "$"). Anything else, or a number outside 32 bits, is no number.
bool parseIniInteger(const QString& text, int& out) {
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s = s.mid(1);
    }
    int base = 10;
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && s.size() > 2) {
        base = 16;
        s = s.mid(2);
    } else if (s.startsWith(QLatin1Char('$')) && s.size() > 1) {
        base = 16;
        s = s.mid(1);
    }
    if (s.isEmpty() || s.size() > 10) return false;
    qint64 n = 0;
    for (QChar c : s) {
        int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                    : base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')
                        ? c.toLower().unicode() - 'a' + 10
                        : -1;
        if (digit < 0) return false;
        n = n * base + digit;
    }
    if (base == 16) {
        if (n > 0xFFFFFFFFLL) return false;
        n = static_cast<qint32>(static_cast<quint32>(n)); // as the 32-bit value it spells
    }
    if (negative) n = -n;
    if (n < INT_MIN || n > INT_MAX) return false;
    out = static_cast<int>(n);
    return true;
}
} // namespace

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    int n = 0;
    return parseIniInteger(ReadString(section, key, QString()), n) ? n : def;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString s = oneLine(section).trimmed();
    const QString k = oneLine(key).trimmed();
    const QString v = oneLine(value);
    const Encoding encoding = m_encoding;
    changeDocument(m_fileName, encoding, [&](Document& doc) {
        qsizetype at = doc.findKey(s, k);
        if (at >= 0) {
            QString existing;
            keyLine(doc.lines[at], existing);
            doc.lines[at] = asStored(existing + QLatin1Char('=') + v, encoding);
        } else {
            const Section* target = nullptr;
            for (const auto& sec : doc.sections)
                if (sameName(sec.name, s)) {
                    target = &sec;
                    break;
                }
            if (target) {
                // After the last line of the section that says something (not after the blank
                // lines and comments that lead to the next one).
                qsizetype last = target->header;
                for (qsizetype i = target->header + 1; i < target->end; ++i) {
                    const QString t = doc.lines[i].trimmed();
                    if (!t.isEmpty() && !t.startsWith(QLatin1Char(';'))) last = i;
                }
                doc.lines.insert(last + 1, asStored(k + QLatin1Char('=') + v, encoding));
            } else {
                if (!doc.lines.isEmpty() && !doc.lines.last().trimmed().isEmpty()) doc.lines << QString();
                doc.lines << asStored(QLatin1Char('[') + s + QLatin1Char(']'), encoding)
                          << asStored(k + QLatin1Char('=') + v, encoding);
            }
        }
        return true;
    });
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const {
    // As the Windows reader sees it: a section that holds at least one key.
    return !ReadSection(section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return readDocument(m_fileName, m_encoding).findKey(section, key) >= 0;
}

QStringList TIniFile::ReadSections() const {
    Document doc = readDocument(m_fileName, m_encoding);
    QStringList names;
    for (const auto& s : doc.sections) {
        bool seen = false;
        for (const auto& n : names) seen = seen || sameName(n, s.name);
        if (!seen) names << s.name;
    }
    return names;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    Document doc = readDocument(m_fileName, m_encoding);
    QStringList keys;
    for (const auto& s : doc.sections) {
        if (!sameName(s.name, section)) continue;
        for (qsizetype i = s.header + 1; i < s.end; ++i) {
            QString k;
            if (!keyLine(doc.lines[i], k)) continue;
            bool seen = false;
            for (const auto& n : keys) seen = seen || sameName(n, k);
            if (!seen) keys << k;
        }
    }
    return keys;
}

void TIniFile::EraseSection(const QString& section) {
    changeDocument(m_fileName, m_encoding, [&](Document& doc) {
        bool changed = false;
        // From the last one back, so that the earlier ranges stay valid.
        for (auto it = doc.sections.rbegin(); it != doc.sections.rend(); ++it) {
            if (!sameName(it->name, section)) continue;
            doc.lines.remove(it->header, it->end - it->header);
            changed = true;
        }
        return changed;
    });
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    changeDocument(m_fileName, m_encoding, [&](Document& doc) {
        bool changed = false;
        for (auto it = doc.sections.rbegin(); it != doc.sections.rend(); ++it) {
            if (!sameName(it->name, section)) continue;
            for (qsizetype i = it->end - 1; i > it->header; --i) {
                QString k;
                if (keyLine(doc.lines[i], k) && sameName(k, key)) {
                    doc.lines.removeAt(i);
                    changed = true;
                }
            }
        }
        return changed;
    });
}

} // namespace platform
