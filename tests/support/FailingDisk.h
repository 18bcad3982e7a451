#pragma once
// Conditions under which writing fails, as on a user's machine, for the tests of what the
// program does then. Each holds while the object lives and is undone when it goes.
#include <sys/resource.h>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A folder in which no file can be created, renamed or removed: without write permission for
// a user, and marked immutable for root, whom permissions do not stop. ok() is false when
// neither can be had (a file system without the immutable mark, run as root).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_folder;
    bool m_ok = false;
    bool m_immutable = false;
};

// A file that this thread cannot read, or a folder that it can neither read nor search (as one
// made by an installer run as root is to the user who runs the program): its read permission
// (a folder's search permission too) taken away and, for root, whom permissions do not stop,
// the thread's right to read and search past any permission laid down meanwhile. Both are
// given back when the object goes. ok() is false when it can still be read.
class UnreadableFile {
public:
    explicit UnreadableFile(const QString& file);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_file;
    unsigned m_mode = 0;
    bool m_chmodded = false;
    bool m_rootOverrideDropped = false;
    bool m_ok = false;
};

// A full disk for this process: no file it writes can grow past `bytes` (the write fails with
// "File too large"; the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// A small file system of its own (a tmpfs; `options` as for mount, "size=1m"), mounted on a new
// temporary folder while the object lives, for a disk that can really be filled. ok() is false
// where none can be mounted (only root may).
class OwnFileSystem {
public:
    explicit OwnFileSystem(const char* options);
    ~OwnFileSystem();
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;
    bool ok() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// The folder `folder`, with everything in it, on a file system of its own (a small tmpfs) whose
// every inode fill() takes: no file or folder can then be made in it ("No space left on
// device"), as on a disk without room where a folder takes room of its own. makeRoom() gives
// them back. When the object goes the folder is the one it was before. ok() is false where no file
// system can be mounted (only root may), and then nothing has changed.
class FolderOnFullDisk {
public:
    explicit FolderOnFullDisk(const QString& folder);
    ~FolderOnFullDisk();
    FolderOnFullDisk(const FolderOnFullDisk&) = delete;
    FolderOnFullDisk& operator=(const FolderOnFullDisk&) = delete;
    bool ok() const { return m_ok; }
    void fill();
    void makeRoom();

private:
    QString m_folder;
    bool m_ok = false;
};

} // namespace testsupport
