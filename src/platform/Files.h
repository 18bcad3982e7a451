#pragma once
// File functions in the shape the program uses them, over the Linux file system.
// Attributes: directory as usual; hidden = the name begins with "."; read-only = the owner may
// not write it; system = never; archive = every regular file.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace platform {

enum FileAttr : int {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faDirectory = 0x10,
    faArchive = 0x20,
    faAnyFile = 0x3F,
};

struct TSearchRec {
    QString Name; // the file name without its folder
    int Attr = 0;
    qint64 Size = 0;
    QDateTime Time;
};

// The attributes of an existing file or folder; -1 when it does not exist.
int FileGetAttr(const QString& path);

// The one selection rule of every folder scan: an entry is taken when its attribute bits hold
// nothing outside the mask. "." and ".." are never listed.
bool AttrMatches(int attr, int mask);

// Every entry of `folder` whose name matches the wildcard `pattern` ("*.*" and "*" match every
// name; "*.doc" as usual, letter case ignored) and whose attributes match `mask`, sorted by name.
std::vector<TSearchRec> FindFiles(const QString& folder, const QString& pattern, int mask);

// FindFirst/FindNext in the classic shape, over FindFiles. 0 when an entry was found.
struct TSearchState {
    std::vector<TSearchRec> entries;
    size_t next = 0;
};
int FindFirst(const QString& pathWithPattern, int mask, TSearchRec& rec, TSearchState& state);
int FindNext(TSearchRec& rec, TSearchState& state);
inline void FindClose(TSearchState& state) { state = {}; }

bool FileExists(const QString& path); // a file, not a folder
// Whether a file stands at `path`, told apart from what cannot be told: File; Missing, no entry
// of that name or a folder of its path missing (ENOENT, ENOTDIR); CannotTell, no permission to
// search a folder of its path, a folder in its place, an error of the disk, and then `why`
// (when given) gets the system's words for it. FileExists takes all but File for "no file".
enum class FileCheck { File, Missing, CannotTell };
FileCheck CheckFile(const QString& path, QString* why = nullptr);
bool DirectoryExists(const QString& path);
// What stopped a copy: the source is not there (no file of that name, or a folder of its path
// missing); it is there and cannot be opened for reading (its permissions or its folder's, a
// folder in its place); the disk or the user's quota has no room for the copy (ENOSPC, EDQUOT,
// EFBIG); no file can be made in the target's folder (its permissions, a read-only medium, the
// folder missing); anything else (the reason says what).
enum class CopyFault { None, SourceMissing, SourceUnreadable, NoRoom, TargetFolder, Other };

// Copy with overwrite unless failIfExists: a missing source leaves the target untouched; a copy
// of a file onto itself changes nothing (and succeeds); otherwise a temporary file is written
// and renamed over the target. The temporary is written in `tempFolder` when it is given and
// exists on the target's file system (so that a copy cut short leaves nothing beside the
// target), else beside the target. The copy is owner-writable. Returns success; on failure
// `error` (when given) gets the reason, `fault` (when given) what stopped it, and the target is
// as it was.
bool CopyFile(const QString& source, const QString& target, bool failIfExists, QString* error = nullptr,
              const QString& tempFolder = QString(), CopyFault* fault = nullptr);
// The first half of such a copy, for a copy that is put in place later: `source` copied whole
// (written and flushed to disk) into a new temporary file beside `target`, named
// "<target>.tmp-<letters and digits>"; the target is not touched. Returns the temporary's path;
// "" on failure (a missing source too), `error` (when given) getting the reason, `fault` (when
// given) what stopped it, and nothing is left behind.
QString CopyToTemporary(const QString& source, const QString& target, QString* error = nullptr,
                        CopyFault* fault = nullptr);
// The second half: `temporary` renamed over `target` (one step: the target is the old file or
// the new one, never neither), then the folder flushed to disk. Returns success; on failure
// `error` (when given) gets the reason.
bool RenameOver(const QString& temporary, const QString& target, QString* error = nullptr);
// Move never replaces an existing file. Returns success.
bool MoveFile(const QString& source, const QString& target);
// Delete one file; never a folder, never through a link's target. Returns success; on failure
// `error` (when given) gets the reason.
bool DeleteFile(const QString& path, QString* error = nullptr);
// One level. Returns success; on failure `error` (when given) gets the system's words and `fault`
// (when given) what stopped it, as for a copy's target: no room (on most file systems a folder
// takes room of its own), the parent's permissions or a read-only medium or the parent missing
// (TargetFolder), anything else (a name taken already among it).
bool CreateDir(const QString& path, QString* error = nullptr, CopyFault* fault = nullptr);
bool RemoveDir(const QString& path);        // only an empty folder; never recursive
bool ForceDirectories(const QString& path); // every missing level (installation only)

// Writes `data` as the whole content of `path` so that a crash never leaves a half-written file:
// a temporary file beside it is written, flushed to disk and renamed over it. The folder must
// exist. An existing file keeps its permissions; a link is replaced by the file. Returns
// success; on failure `error` (when given) gets the system's words for it ("No space left on
// device") and the old file is untouched.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// Reads the whole of a file. Missing: no file of that name (the folders on the way exist or
// not). Unreadable: it is there but cannot be read; `why` (when given) says in the user's words
// why: no permission to read it or to pass through its folder, a folder in its place, or a read
// error of the disk.
enum class ReadResult { Read, Missing, Unreadable };
ReadResult ReadWholeFile(const QString& path, QByteArray& data, QString* why = nullptr);
// What the user is told of such a file: that `path`, a file of the kind `what` names ("pliku
// ustawień programu"), cannot be read and `why`, what to check, and that it was left as it is.
// `written`: the program writes it too, so it must be writable as well.
QString UnreadableFileText(const QString& what, const QString& path, const QString& why, bool written);

// Helpers for paths built with "/".
QString IncludeTrailingPathDelimiter(const QString& path);
QString ExtractFileName(const QString& path);
QString ExtractFilePath(const QString& path); // with its trailing "/"
QString ExtractFileExt(const QString& path);  // with its ".", "" when none

} // namespace platform
