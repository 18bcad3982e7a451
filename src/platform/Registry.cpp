// The registry file is a REGEDIT4 export in UTF-8:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\MorvenWare\Travenko]
//   "Path"="/home/u/Travenko/"
//   "WindowWidth"=dword:0000034d
//
// Strings escape "\" and '"' with a backslash, as the export format does; a line break inside a
// string is written as \n (or \r), so that every value stays on one line. Values of other types
// (hex:..., hex(2):...) are kept as they stand and read as a value of another type. A file that
// cannot be read as a registry file (not UTF-8, no REGEDIT4 header, a line that is neither a key,
// a value nor a comment, a string without its closing quote, a number cut short) raises the
// registry error on every use and is never written over: the settings in it are not lost to
// the defaults without a word.
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <vector>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace platform {

QString registryFilePath() {
    QString overridden = qEnvironmentVariable("TRAVENKO_REGISTRY");
    if (!overridden.isEmpty()) return overridden;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) config = QDir::homePath() + QStringLiteral("/.config");
    return IncludeTrailingPathDelimiter(config) + QStringLiteral("MorvenWare/registry.reg");
}

namespace {

struct RegValue {
    enum Kind { Integer, String, Other };
    QString name;
    Kind kind = String;
    int number = 0;
    QString text;
    QStringList raw; // Other: the lines as they stand in the file
};

struct RegKey {
    QString path; // with the root: HKEY_LOCAL_MACHINE\SOFTWARE\...
    std::vector<RegValue> values;

    RegValue* find(const QString& name) {
        for (auto& v : values)
            if (v.name.compare(name, Qt::CaseInsensitive) == 0) return &v;
        return nullptr;
    }
};

using Hive = std::vector<RegKey>;

QString normalizeKey(const QString& key) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return key.split(separators, Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

RegKey* findKey(Hive& hive, const QString& fullPath) {
    for (auto& k : hive)
        if (k.path.compare(fullPath, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

bool keyExists(const Hive& hive, const QString& fullPath) {
    const QString prefix = fullPath + QLatin1Char('\\');
    for (const auto& k : hive)
        if (k.path.compare(fullPath, Qt::CaseInsensitive) == 0 || k.path.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return false;
}

QString escaped(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    for (QChar c : s) {
        switch (c.unicode()) {
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Reads a quoted string starting at `pos` (on the opening quote); leaves `pos` after the
// closing quote. False when the string is not closed.
bool readQuoted(const QString& line, qsizetype& pos, QString& out) {
    out.clear();
    ++pos;
    while (pos < line.size()) {
        QChar c = line[pos++];
        if (c == QLatin1Char('"')) return true;
        if (c == QLatin1Char('\\') && pos < line.size()) {
            QChar e = line[pos++];
            switch (e.unicode()) {
                case '\\':
                    out += QLatin1Char('\\');
                    break;
                case '"':
                    out += QLatin1Char('"');
                    break;
                case 'n':
                    out += QLatin1Char('\n');
                    break;
                case 'r':
                    out += QLatin1Char('\r');
                    break;
                default:
                    out += QLatin1Char('\\');
                    out += e;
            }
            continue;
        }
        out += c;
    }
    return false;
}

void skipBlanks(const QString& line, qsizetype& pos) {
    while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t'))) ++pos;
}

// Raises the registry error for a file that is not a registry file; `line` counts from 1.
[[noreturn]] void damaged(const QString& path, qsizetype line) {
    const QString where = line > 0 ? QStringLiteral(" (wiersz %1)").arg(line) : QString();
    throw RegistryError(QStringLiteral("Plik ustawień programu %1 jest uszkodzony%2.\n"
                                       "Zamknij program i uruchom go ponownie: program zachowa uszkodzony plik "
                                       "pod inną nazwą i powie, co dalej.")
                            .arg(path, where));
}

Hive parse(const QString& text, const QString& file) {
    Hive hive;
    QStringList lines = text.split(QLatin1Char('\n'));
    RegKey* current = nullptr;
    bool header = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) continue;
        if (!header) {
            if (t != QLatin1String("REGEDIT4") && !t.startsWith(QLatin1String("Windows Registry Editor")))
                damaged(file, i + 1);
            header = true;
            continue;
        }
        if (t.startsWith(QLatin1Char('['))) {
            current = nullptr;
            if (!t.endsWith(QLatin1Char(']'))) damaged(file, i + 1);
            if (t.startsWith(QLatin1String("[-"))) continue; // a deletion request: its values go nowhere
            QString path = normalizeKey(t.mid(1, t.size() - 2));
            if (path.isEmpty()) damaged(file, i + 1);
            current = findKey(hive, path);
            if (!current) {
                hive.push_back({path, {}});
                current = &hive.back();
            }
            continue;
        }
        if (!current) damaged(file, i + 1); // a value outside any key
        RegValue value;
        qsizetype pos = 0;
        if (t.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else if (!t.startsWith(QLatin1Char('"')) || !readQuoted(t, pos, value.name)) {
            damaged(file, i + 1);
        }
        skipBlanks(t, pos);
        if (pos >= t.size() || t[pos] != QLatin1Char('=')) damaged(file, i + 1);
        ++pos;
        skipBlanks(t, pos);
        const QString data = t.mid(pos);
        if (data.startsWith(QLatin1Char('"'))) {
            qsizetype p = pos;
            if (!readQuoted(t, p, value.text) || !t.mid(p).trimmed().isEmpty()) damaged(file, i + 1);
            value.kind = RegValue::String;
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            // An export always writes the eight digits: fewer means the file was cut short.
            QString hex = data.mid(6).trimmed();
            static const QRegularExpression eightDigits(QStringLiteral("^[0-9A-Fa-f]{8}$"));
            if (!eightDigits.match(hex).hasMatch()) damaged(file, i + 1);
            value.kind = RegValue::Integer;
            value.number = static_cast<int>(hex.toUInt(nullptr, 16));
        } else {
            static const QRegularExpression typed(QStringLiteral("^[A-Za-z0-9()]+:"));
            if (!typed.match(data).hasMatch()) damaged(file, i + 1);
            value.kind = RegValue::Other;
            value.raw << line;
            // Long binary values go on over lines that end with a backslash.
            while (value.raw.last().trimmed().endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
                QString next = lines[++i];
                if (next.endsWith(QLatin1Char('\r'))) next.chop(1);
                if (next.trimmed().isEmpty()) damaged(file, i + 1); // a long value must go on, not end at a blank line
                value.raw << next;
            }
            if (value.raw.last().trimmed().endsWith(QLatin1Char('\\')))
                damaged(file, i + 1); // cut off inside a long value
        }
        if (RegValue* existing = current->find(value.name)) *existing = std::move(value);
        else current->values.push_back(std::move(value));
    }
    return hive;
}

QByteArray serialize(const Hive& hive) {
    QString out = QStringLiteral("REGEDIT4\n\n");
    for (const auto& key : hive) {
        out += QLatin1Char('[') + key.path + QLatin1String("]\n");
        for (const auto& v : key.values) {
            if (v.kind == RegValue::Other) {
                out += v.raw.join(QLatin1Char('\n')) + QLatin1Char('\n');
                continue;
            }
            out += v.name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escaped(v.name) + QLatin1Char('"');
            if (v.kind == RegValue::Integer)
                out += QStringLiteral("=dword:%1\n").arg(static_cast<uint>(v.number), 8, 16, QLatin1Char('0'));
            else out += QLatin1String("=\"") + escaped(v.text) + QLatin1String("\"\n");
        }
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

// A registry file that is there but cannot be read (its permissions, a folder in its place, the
// disk): its content may be whole, so it is never taken for a damaged one.
class UnreadableRegistry : public RegistryError {
public:
    using RegistryError::RegistryError;
};

Hive load() {
    const QString path = registryFilePath();
    QByteArray bytes;
    QString why;
    switch (ReadWholeFile(path, bytes, &why)) {
        case ReadResult::Missing:
            return {};
        case ReadResult::Unreadable:
            throw UnreadableRegistry(UnreadableFileText(QStringLiteral("pliku ustawień programu"), path, why, true));
        case ReadResult::Read:
            break;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) damaged(path, 0);
    Hive hive = parse(text, path);
    if (text.trimmed().isEmpty()) damaged(path, 0); // an empty file has lost everything, even its header
    return hive;
}

} // namespace

RegistryFileState registryFileState(QString* reason) {
    try {
        load();
        return RegistryFileState::Usable;
    } catch (const UnreadableRegistry& e) {
        if (reason) *reason = e.message();
        return RegistryFileState::Unreadable;
    } catch (const RegistryError& e) {
        if (reason) *reason = e.message();
        return RegistryFileState::Damaged;
    }
}

bool registryFileReadable(QString* reason) { return registryFileState(reason) == RegistryFileState::Usable; }

namespace {

bool save(const Hive& hive, QString& error) {
    const QString path = registryFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("Nie można utworzyć folderu %1").arg(folder);
        return false;
    }
    if (!WriteFileAtomically(path, serialize(hive), &error)) return false;
    WrittenAgain(path);
    return true;
}

} // namespace

struct TRegistry::Impl {
    Hive hive;
    bool open = false;
    OnWriteFailure onWriteFailure = OnWriteFailure::Warn;
};

TRegistry::TRegistry(OnWriteFailure onWriteFailure) : d(new Impl) { d->onWriteFailure = onWriteFailure; }

void TRegistry::writeFailed(const QString& name, const QString& reason) {
    const QString file = registryFilePath();
    if (d->onWriteFailure == OnWriteFailure::Raise)
        throw RegistryError(QStringLiteral("Nie można zapisać ustawienia %1 w pliku ustawień programu %2.\n"
                                           "Sprawdź, czy na dysku jest wolne miejsce i czy folder tego pliku można "
                                           "zapisywać, a potem powtórz polecenie.")
                                .arg(name, file),
                            reason);
    WarnUntilWritten(file, QStringLiteral("Nie można zapisać ustawień programu w pliku %1.\n"
                                          "Polecenie jest wykonywane dalej, ale zmienionych ustawień program nie "
                                          "zapamięta. Sprawdź, czy na dysku jest wolne miejsce i czy folder tego "
                                          "pliku można zapisywać. Program nie powtórzy tego ostrzeżenia, "
                                          "dopóki zapis tego pliku znów się nie uda.\n%2")
                               .arg(file, reason));
}

TRegistry::~TRegistry() { delete d; }

namespace {
QString fullPathOf(const QString& root, const QString& key) {
    QString k = normalizeKey(key);
    return k.isEmpty() ? root : root + QLatin1Char('\\') + k;
}
} // namespace

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    d->hive = load();
    const QString full = fullPathOf(RootKey, key);
    QString spelling = normalizeKey(key);
    if (RegKey* k = findKey(d->hive, full)) {
        spelling = k->path.mid(RootKey.size() + 1);
    } else if (!keyExists(d->hive, full) && full != RootKey) {
        if (!canCreate) return false;
        d->hive.push_back({full, {}});
        QString error;
        if (!save(d->hive, error)) writeFailed(spelling, error);
    }
    m_key = spelling;
    d->open = true;
    return true;
}

void TRegistry::CloseKey() {
    d->open = false;
    d->hive.clear();
    m_key.clear();
}

bool TRegistry::KeyExists(const QString& key) {
    const QString full = fullPathOf(RootKey, key);
    return full == RootKey || keyExists(load(), full);
}

namespace {
const RegValue* findValue(Hive& hive, bool open, const QString& fullKey, const QString& name) {
    if (!open) return nullptr;
    RegKey* k = findKey(hive, fullKey);
    return k ? k->find(name) : nullptr;
}

RegistryError invalidType(const QString& name) {
    return RegistryError(QStringLiteral("Ustawienie '%1' w pliku ustawień programu %2 ma nieprawidłowy typ albo go "
                                        "brak.\nUsuń tę wartość z pliku ustawień: przy następnym uruchomieniu "
                                        "program zapisze jej wartość domyślną.")
                             .arg(name, registryFilePath()));
}
} // namespace

bool TRegistry::ValueExists(const QString& name) const {
    return findValue(d->hive, d->open, fullPathOf(RootKey, m_key), name) != nullptr;
}

QStringList TRegistry::GetValueNames() const {
    QStringList names;
    if (!d->open) return names;
    if (RegKey* k = findKey(d->hive, fullPathOf(RootKey, m_key)))
        for (const auto& v : k->values) names << v.name;
    return names;
}

int TRegistry::ReadInteger(const QString& name) const {
    const RegValue* v = findValue(d->hive, d->open, fullPathOf(RootKey, m_key), name);
    if (!v || v->kind != RegValue::Integer) throw invalidType(name);
    return v->number;
}

QString TRegistry::ReadString(const QString& name) const {
    const RegValue* v = findValue(d->hive, d->open, fullPathOf(RootKey, m_key), name);
    if (!v) return QString();
    if (v->kind != RegValue::String) throw invalidType(name);
    return v->text;
}

bool TRegistry::ReadBool(const QString& name) const { return ReadInteger(name) != 0; }

namespace {
// Re-reads the file (another object may have written since this key was opened), puts the value
// in, and writes the whole file. False (with the system's words in `error`) when the file
// could not be written; the value is then in `hive` only.
bool store(Hive& hive, bool open, const QString& fullKey, RegValue value, QString& error) {
    const QString name = value.name;
    if (!open)
        throw RegistryError(QStringLiteral("Nie można zapisać ustawienia '%1': klucz rejestru nie jest otwarty.\n"
                                           "To błąd programu; uruchom program ponownie.")
                                .arg(name));
    hive = load();
    RegKey* k = findKey(hive, fullKey);
    if (!k) {
        hive.push_back({fullKey, {}});
        k = &hive.back();
    }
    if (RegValue* existing = k->find(name)) {
        value.name = existing->name;
        *existing = std::move(value);
    } else {
        k->values.push_back(std::move(value));
    }
    return save(hive, error);
}
} // namespace

void TRegistry::WriteInteger(const QString& name, int value) {
    RegValue v;
    v.name = name;
    v.kind = RegValue::Integer;
    v.number = value;
    QString error;
    if (!store(d->hive, d->open, fullPathOf(RootKey, m_key), std::move(v), error)) writeFailed(name, error);
}

void TRegistry::WriteString(const QString& name, const QString& value) {
    RegValue v;
    v.name = name;
    v.kind = RegValue::String;
    v.text = value;
    QString error;
    if (!store(d->hive, d->open, fullPathOf(RootKey, m_key), std::move(v), error)) writeFailed(name, error);
}

void TRegistry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

bool TRegistry::DeleteValue(const QString& name) {
    if (!d->open) return false;
    d->hive = load();
    RegKey* k = findKey(d->hive, fullPathOf(RootKey, m_key));
    if (!k) return false;
    for (auto it = k->values.begin(); it != k->values.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
            k->values.erase(it);
            QString error;
            return save(d->hive, error);
        }
    }
    return false;
}

} // namespace platform
