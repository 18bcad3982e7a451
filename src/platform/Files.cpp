#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString reason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// What stopped the making of a file or folder with `err`: the disk, the folder it goes in, or
// something else.
CopyFault targetFault(int err) {
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) return CopyFault::NoRoom;
    if (err == EACCES || err == EPERM || err == EROFS || err == ENOENT || err == ENOTDIR)
        return CopyFault::TargetFolder;
    return CopyFault::Other;
}

// What stopped a copy whose source could not be opened (`err`): only a source that is not
// there is missing; one that cannot be looked at (its folder cannot be searched) is unreadable.
CopyFault sourceFault(int err) {
    return err == ENOENT || err == ENOTDIR ? CopyFault::SourceMissing : CopyFault::SourceUnreadable;
}

// Attributes of an entry from its status; `name` is the entry's own name.
int attrOf(const struct stat& st, const QString& name) {
    int attr = 0;
    if (S_ISDIR(st.st_mode)) attr |= faDirectory;
    else attr |= faArchive;
    if (name.startsWith(QLatin1Char('.'))) attr |= faHidden;
    if ((st.st_mode & S_IWUSR) == 0) attr |= faReadOnly;
    return attr;
}

// The status of a path, through a link when the link leads somewhere, else of the link itself.
bool statOf(const QByteArray& path, struct stat& st) {
    if (::stat(path.constData(), &st) == 0) return true;
    return ::lstat(path.constData(), &st) == 0;
}

// Wildcard match of the Windows kind: '*' any run of characters, '?' one character, letter
// case ignored.
bool wildMatch(QStringView pattern, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
    return p == pattern.size();
}

// Windows file-name matching: "*" and "*.*" take every name; "name.*" takes "name" as well
// (the name without an extension has an implied dot); "*." takes the names without a dot.
bool nameMatches(const QString& pattern, const QString& name) {
    if (pattern.isEmpty() || pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) return true;
    if (pattern == QLatin1String("*.")) return !name.contains(QLatin1Char('.'));
    if (wildMatch(pattern, name)) return true;
    if (pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return wildMatch(QStringView(pattern).chopped(2), name);
    return false;
}

// A temporary file beside `target`, created with the permissions a new file gets (the umask
// applies). Returns the descriptor or -1 with errno set.
int createTempBeside(const QByteArray& target, QByteArray& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

void syncFolderOf(const QByteArray& path) {
    qsizetype slash = path.lastIndexOf('/');
    QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Renames without replacing an existing target. -1 with errno EEXIST when the target exists.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
#endif
    // A file system without the flag: a hard link refuses an existing name as well.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST) return -1;
    // No hard links either (a folder, or a file system without them): check, then rename.
    struct stat st;
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

// Copies the content of the open file `in` into a new temporary file beside `target`, with
// `mode` and the times of `srcStat`. Returns the temporary path, or "" with errno set.
QByteArray copyToTemp(int in, const struct stat& srcStat, const QByteArray& target) {
    QByteArray temp;
    int out = createTempBeside(target, temp);
    if (out < 0) return {};
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        if (!writeAll(out, buffer, n)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // The copy keeps the source's permissions and time, and is always owner-writable.
        ::fchmod(out, (srcStat.st_mode & 07777 & ~(S_ISUID | S_ISGID)) | S_IWUSR);
        struct timespec times[2] = {srcStat.st_atim, srcStat.st_mtim};
        ::futimens(out, times);
        ok = ::fsync(out) == 0;
    }
    int saved = errno;
    if (::close(out) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        errno = saved;
        return {};
    }
    return temp;
}

// Opens `source` for reading when it is a regular file, with its status in `st`. The
// descriptor, or -1 with errno set (EISDIR for a folder, EINVAL for anything else).
int openRegularFile(const QByteArray& source, struct stat& st) {
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    int err = 0;
    if (::fstat(in, &st) != 0) err = errno;
    else if (!S_ISREG(st.st_mode)) err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (err == 0) return in;
    ::close(in);
    errno = err;
    return -1;
}

} // namespace

int FileGetAttr(const QString& path) {
    struct stat st;
    if (path.isEmpty() || !statOf(native(path), st)) return -1;
    QString name = path;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/'))) name.chop(1);
    return attrOf(st, ExtractFileName(name));
}

bool AttrMatches(int attr, int mask) { return (attr & ~mask) == 0; }

std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern, int mask) {
    std::vector<TSearchRec> found;
    QString dirPath = folder.isEmpty() ? QStringLiteral(".") : folder;
    QByteArray nativeDir = native(dirPath);
    DIR* dir = ::opendir(nativeDir.constData());
    if (!dir) return found;
    if (!nativeDir.endsWith('/')) nativeDir += '/';
    while (struct dirent* entry = ::readdir(dir)) {
        QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
        if (!nameMatches(pattern, name)) continue;
        struct stat st;
        if (!statOf(nativeDir + entry->d_name, st)) continue;
        TSearchRec rec;
        rec.Name = name;
        rec.Attr = attrOf(st, name);
        if (!AttrMatches(rec.Attr, mask)) continue;
        rec.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<qint64>(st.st_size);
        rec.Time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec) * 1000 +
                                                  st.st_mtim.tv_nsec / 1000000);
        found.push_back(std::move(rec));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const TSearchRec& a, const TSearchRec& b) {
        int c = QString::compare(a.Name, b.Name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    return found;
}

namespace {
constexpr int kFileNotFound = 2; // no entry matched
constexpr int kNoMoreFiles = 18; // the listing is exhausted
} // namespace

int FindFirst(const QString& pathWithPattern, int mask, TSearchRec& rec, TSearchState& state) {
    qsizetype slash = pathWithPattern.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QString() : pathWithPattern.left(slash + 1);
    QString pattern = slash < 0 ? pathWithPattern : pathWithPattern.mid(slash + 1);
    state.entries = FindFiles(folder, pattern, mask);
    state.next = 0;
    if (state.entries.empty()) return kFileNotFound;
    rec = state.entries[state.next++];
    return 0;
}

int FindNext(TSearchRec& rec, TSearchState& state) {
    if (state.next >= state.entries.size()) return kNoMoreFiles;
    rec = state.entries[state.next++];
    return 0;
}

bool FileExists(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

FileCheck CheckFile(const QString& path, QString* why) {
    struct stat st;
    int err = ENOENT;
    if (!path.isEmpty()) {
        if (::stat(native(path).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return FileCheck::File;
            err = EISDIR;
        } else err = errno;
    }
    if (err == ENOENT || err == ENOTDIR) return FileCheck::Missing;
    if (why) *why = reason(err);
    return FileCheck::CannotTell;
}

bool DirectoryExists(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CopyFile(const QString& source, const QString& target, bool failIfExists, QString* error,
              const QString& tempFolder, CopyFault* fault) {
    // A failure of the target's side.
    auto fail = [error, fault](int err) {
        if (error) *error = reason(err);
        if (fault) *fault = targetFault(err);
        return false;
    };
    // The source cannot be read.
    auto failSource = [error, fault](int err) {
        if (error) *error = reason(err);
        if (fault) *fault = sourceFault(err);
        return false;
    };
    if (fault) *fault = CopyFault::None;
    if (source.isEmpty()) return failSource(ENOENT);
    if (target.isEmpty()) return fail(ENOENT);
    QByteArray src = native(source), dst = native(target);
    struct stat srcStat;
    int in = openRegularFile(src, srcStat);
    if (in < 0) return failSource(errno);
    struct stat dstStat;
    if (failIfExists && ::lstat(dst.constData(), &dstStat) == 0) {
        ::close(in);
        return fail(EEXIST);
    }
    if (::stat(dst.constData(), &dstStat) == 0) {
        if (dstStat.st_dev == srcStat.st_dev && dstStat.st_ino == srcStat.st_ino) {
            // A copy of a file onto itself: nothing to do (and nothing may be truncated).
            ::close(in);
            return true;
        }
        if (S_ISDIR(dstStat.st_mode)) {
            ::close(in);
            return fail(EISDIR);
        }
    }
    // One attempt: the content into a temporary named after `base`, renamed onto the target.
    // 0, or the error (the temporary removed).
    const auto attempt = [&](const QByteArray& base) {
        const QByteArray temp = copyToTemp(in, srcStat, base);
        if (temp.isEmpty()) return errno;
        if ((failIfExists ? renameNoReplace(temp, dst) : ::rename(temp.constData(), dst.constData())) == 0) return 0;
        const int err = errno;
        ::unlink(temp.constData());
        return err;
    };
    int err = -1; // not tried yet
    struct stat folderStat;
    if (!tempFolder.isEmpty() && ::stat(native(tempFolder).constData(), &folderStat) == 0 &&
        S_ISDIR(folderStat.st_mode)) {
        err = attempt(native(IncludeTrailingPathDelimiter(tempFolder) + ExtractFileName(target)));
        // The folder is on another file system: beside the target after all.
        if (err == EXDEV && ::lseek(in, 0, SEEK_SET) == 0) err = -1;
    }
    if (err == -1) err = attempt(dst);
    ::close(in);
    if (err != 0) return fail(err);
    syncFolderOf(dst);
    return true;
}

QString CopyToTemporary(const QString& source, const QString& target, QString* error, CopyFault* fault) {
    int err = ENOENT;
    CopyFault stopped = CopyFault::SourceMissing;
    if (!source.isEmpty() && !target.isEmpty()) {
        struct stat srcStat;
        const int in = openRegularFile(native(source), srcStat);
        err = errno;
        stopped = sourceFault(err);
        if (in >= 0) {
            const QByteArray temp = copyToTemp(in, srcStat, native(target));
            err = errno;
            ::close(in);
            if (!temp.isEmpty()) {
                if (fault) *fault = CopyFault::None;
                return QFile::decodeName(temp);
            }
            stopped = targetFault(err);
        }
    } else if (!source.isEmpty()) {
        stopped = CopyFault::TargetFolder;
    }
    if (error) *error = reason(err);
    if (fault) *fault = stopped;
    return QString();
}

bool RenameOver(const QString& temporary, const QString& target, QString* error) {
    auto fail = [error](int err) {
        if (error) *error = reason(err);
        return false;
    };
    if (temporary.isEmpty() || target.isEmpty()) return fail(ENOENT);
    const QByteArray dst = native(target);
    if (::rename(native(temporary).constData(), dst.constData()) != 0) return fail(errno);
    syncFolderOf(dst);
    return true;
}

bool MoveFile(const QString& source, const QString& target) {
    if (source.isEmpty() || target.isEmpty()) return false;
    QByteArray src = native(source), dst = native(target);
    struct stat srcStat;
    if (::lstat(src.constData(), &srcStat) != 0) return false;
    if (renameNoReplace(src, dst) == 0) return true;
    if (errno != EXDEV || !S_ISREG(srcStat.st_mode)) return false;
    // Another file system: copy beside the target, put it in place, then delete the source.
    int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    QByteArray temp = copyToTemp(in, srcStat, dst);
    ::close(in);
    if (temp.isEmpty()) return false;
    if (renameNoReplace(temp, dst) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    if (::unlink(src.constData()) != 0) {
        // The source stays: take the copy back so the file is in one place only.
        ::unlink(dst.constData());
        return false;
    }
    return true;
}

bool DeleteFile(const QString& path, QString* error) {
    auto fail = [error](int err) {
        if (error) *error = reason(err);
        return false;
    };
    if (path.isEmpty()) return fail(ENOENT);
    QByteArray p = native(path);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0) return fail(errno);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    return ::unlink(p.constData()) == 0 || fail(errno);
}

bool CreateDir(const QString& path, QString* error, CopyFault* fault) {
    const int err = path.isEmpty() ? ENOENT : ::mkdir(native(path).constData(), 0777) == 0 ? 0 : errno;
    if (fault) *fault = err == 0 ? CopyFault::None : targetFault(err);
    if (err != 0 && error) *error = reason(err);
    return err == 0;
}

bool RemoveDir(const QString& path) {
    if (path.isEmpty()) return false;
    QByteArray p = native(path);
    while (p.size() > 1 && p.endsWith('/')) p.chop(1);
    struct stat st;
    // rmdir of a link to a folder fails anyway; say so plainly.
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::rmdir(p.constData()) == 0;
}

bool ForceDirectories(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

ReadResult ReadWholeFile(const QString& path, QByteArray& data, QString* why) {
    data.clear();
    const auto unreadable = [&](const QString& text) {
        if (why) *why = text;
        data.clear();
        return ReadResult::Unreadable;
    };
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) return ReadResult::Missing;
        if (err == EACCES || err == EPERM)
            return unreadable(QStringLiteral("brak uprawnienia do odczytu tego pliku albo do jego folderu"));
        return unreadable(QStringLiteral("błąd systemu przy otwieraniu pliku (%1)").arg(reason(err)));
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return unreadable(QStringLiteral("w miejscu tego pliku jest folder"));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return unreadable(QStringLiteral("błąd odczytu dysku (%1)").arg(reason(err)));
        }
        data.append(buffer, n);
    }
    ::close(fd);
    return ReadResult::Read;
}

QString UnreadableFileText(const QString& what, const QString& path, const QString& why, bool written) {
    return QStringLiteral(
               "Nie można odczytać %1 %2: %3.\n"
               "Sprawdź uprawnienia tego pliku i jego folderu: użytkownik, który uruchamia program, musi "
               "móc ten plik odczytywać%4. Plik pozostawiono bez zmian.")
        .arg(what, path, why, written ? QStringLiteral(" i zapisywać") : QString());
}

bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* error) {
    auto fail = [&](int err) {
        if (error) *error = reason(err);
        return false;
    };
    if (path.isEmpty()) return fail(ENOENT);
    QByteArray target = native(path);
    struct stat old;
    bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return fail(EISDIR);
    QByteArray temp;
    int fd = createTempBeside(target, temp);
    if (fd < 0) return fail(errno);
    bool ok = writeAll(fd, data.constData(), data.size());
    int err = errno;
    if (ok && existed) ::fchmod(fd, old.st_mode & 07777);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return fail(err);
    }
    syncFolderOf(target);
    return true;
}

QString IncludeTrailingPathDelimiter(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString ExtractFileName(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString ExtractFilePath(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString ExtractFileExt(const QString& path) {
    QString name = ExtractFileName(path);
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace platform
