/*
 * Each class applies a write-failure condition in its constructor and undoes it in its destructor.
 * It records in flags only what actually took effect, so the destructor reverses just that. Root
 * needs separate handling because permission bits do not stop it: ReadOnlyFolder uses the
 * immutable inode flag instead, and UnreadableFile also drops the read-override capabilities.
 * FolderOnFullDisk renames the folder aside under a ".kept" suffix, mounts a small tmpfs at the
 * old path and copies the contents in.
 */
#include "support/FailingDisk.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>

namespace testsupport {

namespace {

// Sets or clears the immutable mark of a folder; false when the file system has none.
bool markImmutable(const QString& folder, bool on) {
    // With O_DIRECTORY the open fails for anything that is not a folder, giving false.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only the immutable bit is touched, and every other inode flag read back is written
        // unchanged.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Lays down or takes up again the calling thread's right to read and search past any
// permission (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH); it stays permitted, so it can be taken up.
bool overridePermissions(bool on) {
    // Version 3 uses two data words. CAP_DAC_OVERRIDE (1) and CAP_DAC_READ_SEARCH (2) both lie in
    // data[0].
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const __u32 bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Masking with permitted raises only bits the thread may hold; raising any other bit would
    // make capset fail.
    if (on) data[0].effective |= bits & data[0].permitted;
    else data[0].effective &= ~bits;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(const QString& file) : m_file(file) {
    const QByteArray name = QFile::encodeName(file);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return;
    // The permission bits are kept, including setuid, setgid and sticky, so the destructor can
    // restore them exactly.
    m_mode = st.st_mode & 07777;
    // For example, a folder at 0755 becomes 0200, and a file at 0644 also becomes 0200.
    const mode_t taken = S_IRUSR | S_IRGRP | S_IROTH | (S_ISDIR(st.st_mode) ? S_IXUSR | S_IXGRP | S_IXOTH : 0);
    m_chmodded = ::chmod(name.constData(), m_mode & ~taken) == 0;
    if (::geteuid() == 0) m_rootOverrideDropped = overridePermissions(false);
    const int fd = ::open(name.constData(), O_RDONLY);
    // The open attempt is the test: ok() is true only when reading really fails.
    m_ok = fd < 0;
    if (fd >= 0) ::close(fd);
}

UnreadableFile::~UnreadableFile() {
    if (m_rootOverrideDropped) overridePermissions(true);
    if (m_chmodded) ::chmod(QFile::encodeName(m_file).constData(), m_mode);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : m_folder(folder) {
    if (::geteuid() == 0) {
        m_ok = m_immutable = markImmutable(folder, true);
    } else {
        // Mode 0555 keeps read and search but removes write for everyone.
        m_ok = ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (!m_ok) return;
    if (m_immutable) markImmutable(m_folder, false);
    else ::chmod(QFile::encodeName(m_folder).constData(), 0755);
}

FileSizeLimit::FileSizeLimit(long bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = m_old;
    // Only the soft limit changes and the hard limit stays, so the destructor can raise the limit
    // again without privilege.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

OwnFileSystem::OwnFileSystem(const char* options) {
    // The QTemporaryDir member already exists here, so its path can be mounted on.
    m_mounted =
        m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options) == 0;
}

OwnFileSystem::~OwnFileSystem() {
    // A detached unmount succeeds even with files still open. The temporary folder itself is
    // removed afterwards by the member's destructor.
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

FolderOnFullDisk::FolderOnFullDisk(const QString& folder) : m_folder(folder) {
    while (m_folder.endsWith(QLatin1Char('/'))) m_folder.chop(1);
    const QString kept = m_folder + QStringLiteral(".kept");
    // When the rename fails, nothing has changed, and the destructor finds no ".kept" folder and
    // does nothing.
    if (!QFile::rename(m_folder, kept)) return;
    const QByteArray at = QFile::encodeName(m_folder);
    if (::mkdir(at.constData(), 0755) != 0 ||
        ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=8m,nr_inodes=512") != 0) {
        ::rmdir(at.constData());
        QFile::rename(kept, m_folder);
        return;
    }
    // With "/.", cp copies the contents, hidden entries included, and -a keeps modes and
    // ownership.
    m_ok = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), kept + QStringLiteral("/."), m_folder}) == 0;
}

FolderOnFullDisk::~FolderOnFullDisk() {
    const QString kept = m_folder + QStringLiteral(".kept");
    // The ".kept" folder exists only after a successful rename, so it marks whether there is
    // anything to undo.
    if (!QFileInfo::exists(kept)) return;
    const QByteArray at = QFile::encodeName(m_folder);
    ::umount2(at.constData(), MNT_DETACH);
    ::rmdir(at.constData());
    QFile::rename(kept, m_folder);
}

void FolderOnFullDisk::fill() {
    const QString taken = m_folder + QStringLiteral("/.zajete/");
    ::mkdir(QFile::encodeName(taken).constData(), 0755);
    // The files are empty, so each one uses up an inode rather than space. The loop stops at the
    // first failed create.
    for (int n = 0;; ++n) {
        const int fd =
            ::open(QFile::encodeName(taken + QString::number(n)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) break;
        ::close(fd);
    }
}

// Removing the folder of filler files frees every inode they held.
void FolderOnFullDisk::makeRoom() { QDir(m_folder + QStringLiteral("/.zajete")).removeRecursively(); }

} // namespace testsupport
