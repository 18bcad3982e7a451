#pragma once
// The registry of the program: keys and typed values under HKEY_LOCAL_MACHINE, kept in one
// text file in the REGEDIT4 export format. A TRegistry object is created for one use: it reads
// the file when a key is opened and writes the whole file atomically on every change.
#include <QString>
#include <QStringList>

namespace platform {

// The registry file: $XDG_CONFIG_HOME/MorvenWare/registry.reg (XDG_CONFIG_HOME defaults to
// ~/.config). TRAVENKO_REGISTRY overrides the file, for tests and for a second installation.
QString registryFilePath();
// What the registry file is: usable (a missing file too: it is an empty registry); unreadable
// (it is there but cannot be read: its permissions, a folder in its place, the disk); or
// damaged (its content cannot be read as a registry file). An unreadable or damaged file
// raises RegistryError on every use and is never written over; `reason` gets what the user is
// told of it.
enum class RegistryFileState { Usable, Unreadable, Damaged };
RegistryFileState registryFileState(QString* reason = nullptr);
// True when the registry file is usable.
bool registryFileReadable(QString* reason = nullptr);

class TRegistry {
public:
    // What a write does when the registry file cannot be written (folder read-only, disk full).
    enum class OnWriteFailure {
        // The program's settings: a setting that cannot be written never stops a command. The
        // write is told in a warning that names the file, once until a write to the file
        // succeeds again however many values and commands fail, and the command goes on
        // without the value.
        Warn,
        // The installation: the registry error is raised.
        Raise,
    };
    explicit TRegistry(OnWriteFailure onWriteFailure = OnWriteFailure::Warn);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Only HKEY_LOCAL_MACHINE is kept; the root is part of the key names in the file.
    QString RootKey = QStringLiteral("HKEY_LOCAL_MACHINE");

    // Opens the key ("SOFTWARE\\MorvenWare\\Travenko", backslashes or slashes); creates it when
    // canCreate. Returns false when it does not exist and may not be created. A key name is
    // always the full path under the root (a leading separator is allowed), letter case ignored.
    // Opening re-reads the file. A registry file that exists but cannot be read raises
    // RegistryError; a key that cannot be created and a value that cannot be written do as
    // OnWriteFailure says.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key) { return OpenKey(key, false); }
    void CloseKey();
    bool KeyExists(const QString& key);
    QString CurrentPath() const { return m_key; }

    bool ValueExists(const QString& name) const;
    QStringList GetValueNames() const;
    // Readers raise RegistryError (naming the value and the file) when the value is missing
    // (integer and yes/no) or has another type. A missing string reads as "".
    int ReadInteger(const QString& name) const;
    QString ReadString(const QString& name) const;
    bool ReadBool(const QString& name) const; // any integer other than 0 is yes
    void WriteInteger(const QString& name, int value);
    void WriteString(const QString& name, const QString& value);
    void WriteBool(const QString& name, bool value); // integer 1 or 0
    bool DeleteValue(const QString& name);

private:
    // A write of `name` could not reach the file: raised or told as OnWriteFailure says.
    void writeFailed(const QString& name, const QString& reason);

    struct Impl;
    Impl* d;
    QString m_key;
};

} // namespace platform
