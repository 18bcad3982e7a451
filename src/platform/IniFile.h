#pragma once
// INI files with the semantics of the Windows profile functions: case-insensitive section and
// key names, a missing key gives the default, writing one key keeps every other line of the
// file, a missing file reads as empty and is created by the first write. Windows-1250 text
// (or UTF-8 for the program's own files that no other program reads); every write reaches the
// file atomically.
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

} // namespace platform
