#pragma once
// INI files with the semantics of the Windows profile functions: case-insensitive section and
// key names, a missing key gives the default, writing one key keeps every other line of the
// file, a missing file reads as empty and is created by the first write. Windows-1250 text
// (or UTF-8 for the program's own files that no other program reads); every write reaches the
// file atomically, at once or, inside a TIniChanges scope, with the others of its command.
#include <QString>
#include <QStringList>

namespace platform {

class TIniFile {
public:
    enum class Encoding {
        Windows1250,
        // Written in UTF-8; read as UTF-8 when the bytes are valid UTF-8, else as Windows-1250
        // (a file of an older version).
        Utf8,
    };
    explicit TIniFile(const QString& fileName, Encoding encoding = Encoding::Windows1250);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    // A value is written on one line: line breaks inside it become blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const; // the key names, in file order
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct Impl;
    Impl* d;
    QString m_fileName;
    Encoding m_encoding;
};

// The INI writes of one command, written once. While such a scope is open (on this thread),
// each write of a TIniFile changes a picture of its file held in memory, which every read of
// that file sees; Commit() writes each changed file once, atomically (raising FileError when
// one cannot be written). Leaving the scope without Commit(), an exception passing through,
// drops what was changed since, so a command that fails half-way leaves its files as they
// were. A scope opened while one is open joins it: only the outermost one writes.
class TIniChanges {
public:
    TIniChanges();
    ~TIniChanges();
    TIniChanges(const TIniChanges&) = delete;
    TIniChanges& operator=(const TIniChanges&) = delete;
    void Commit();

private:
    bool m_outermost;
};

} // namespace platform
