/*
 * Exercises the platform file layer inside a fresh temporary folder per test: attribute bits and
 * how a mask selects entries, wildcard listing that follows Windows names, FindFirst/FindNext
 * iteration, copying with its faults and temporary files, moves, deletes, folder creation and
 * removal, atomic writes and the path helpers. The FilesTest fixture writes entries with put,
 * reads them back with content and lists them with names, and makeSampleFolder lays down one entry
 * for each mix of attributes that two tests share. Failure conditions such as an unreadable file,
 * a file size limit or a read-only folder come from testsupport objects that hold only while they
 * live, so each one is scoped to the case that needs it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "support/FailingDisk.h"

using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // A temporary folder that could not be made stops the test before any path under it is used.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Absolute path of an entry inside the temporary folder; name may hold a subfolder, as in
    // "closed/source.doc".
    QString at(const QString& name) const { return dir.filePath(name); }
    // Creates or truncates the file, writes it, closes it and only then sets the permissions, so a
    // file meant to be read-only is still written first. The default leaves owner read and write
    // plus group read. A failed open ends only this helper, and the caller carries on.
    void put(const QString& name, const QByteArray& content,
             QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(name);
        f.write(content);
        f.close();
        f.setPermissions(perms);
    }
    // A file that is absent or cannot be opened gives "(missing)" rather than an empty array, so
    // it never compares equal to an expected empty content.
    QByteArray content(const QString& name) const {
        QFile f(at(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // Names of what FindFiles finds in the temporary folder, in the order FindFiles gives them;
    // the tests compare against lists sorted by name with letter case ignored, so that order is
    // checked too.
    QStringList names(const QString& pattern, int mask) const {
        QStringList out;
        for (const auto& r : FindFiles(dir.path(), pattern, mask)) out << r.Name;
        return out;
    }
    // A folder with one entry of each kind of attributes.
    void makeSampleFolder() {
        put("plain.txt", "p");
        put("noext", "n");
        put(".hidden", "h");
        // Owner read only: the entry FileGetAttr reports with faReadOnly.
        put("ro.TXT", "r", QFile::ReadOwner);
        // Both a leading dot and no write bit, to check that faHidden and faReadOnly combine.
        put(".hidden-ro", "hr", QFile::ReadOwner);
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
        ASSERT_TRUE(QDir(dir.path()).mkdir(".hdir"));
        ASSERT_TRUE(QDir(dir.path()).mkdir("rodir"));
        // Read and search for the owner but no write, which makes rodir the read-only folder; the
        // tests that use it give the write bit back at their end.
        QFile::setPermissions(at("rodir"), QFile::ReadOwner | QFile::ExeOwner);
    }

    // The folder every test works in; it and what it holds are removed when the fixture goes.
    QTemporaryDir dir;
};

// FileGetAttr and FindFiles must agree on the bits of each kind of entry, and a missing entry
// reads as -1.
TEST_F(FilesTest, AttributesOfEachKindOfEntry) {
    makeSampleFolder();
    const struct {
        const char* name;
        int attr;
    } cases[] = {
        {"plain.txt", faArchive},
        {"noext", faArchive},
        {".hidden", faArchive | faHidden},
        {"ro.TXT", faArchive | faReadOnly},
        {".hidden-ro", faArchive | faHidden | faReadOnly},
        {"sub", faDirectory},
        {".hdir", faDirectory | faHidden},
        {"rodir", faDirectory | faReadOnly},
        {"missing", -1},
    };
    // For every entry that exists, its own name is used as a pattern with faAnyFile; with no
    // wildcard it must match that entry alone, so ".hidden" does not also take ".hidden-ro".
    for (const auto& c : cases) {
        EXPECT_EQ(FileGetAttr(at(c.name)), c.attr) << c.name;
        // The missing entry is not looked up with FindFiles, since there is nothing for it to
        // find.
        if (c.attr >= 0) {
            auto found = FindFiles(dir.path(), c.name, faAnyFile);
            ASSERT_EQ(found.size(), 1u) << c.name;
            EXPECT_EQ(found[0].Attr, c.attr) << c.name;
        }
    }
    // A trailing delimiter does not change what a folder reads as.
    EXPECT_EQ(FileGetAttr(at("sub") + "/"), faDirectory);
    // Gives rodir back the owner write bit that makeSampleFolder took away, before the temporary
    // folder is removed.
    QFile::setPermissions(at("rodir"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(FilesTest, AnEntryIsTakenWhenItsBitsHoldNothingOutsideTheMask) {
    makeSampleFolder();
    const struct {
        int mask;
        QStringList expected; // sorted by name, letter case ignored
    } cases[] = {
        // moving and listing staged files: archive alone
        {faArchive, {"noext", "plain.txt"}},
        // emptying the staging folder: read-only, hidden and archive
        {faReadOnly | faHidden | faArchive, {".hidden", ".hidden-ro", "noext", "plain.txt", "ro.TXT"}},
        {faReadOnly | faHidden | faSysFile | faArchive, {".hidden", ".hidden-ro", "noext", "plain.txt", "ro.TXT"}},
        {faDirectory, {"sub"}},
        {faDirectory | faHidden, {".hdir", "sub"}},
        {0, {}},
        {faAnyFile, {".hdir", ".hidden", ".hidden-ro", "noext", "plain.txt", "ro.TXT", "rodir", "sub"}},
    };
    // "*.*" matches every name here, so only the mask decides what is listed.
    for (const auto& c : cases) EXPECT_EQ(names("*.*", c.mask), c.expected) << "mask " << c.mask;
    // The entry's bits come first and the mask second: equal bits match, an extra read-only bit
    // does not.
    EXPECT_TRUE(AttrMatches(faArchive, faArchive));
    EXPECT_FALSE(AttrMatches(faArchive | faReadOnly, faArchive));
    // Undoes the read-only state of rodir, as the previous test does.
    QFile::setPermissions(at("rodir"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Patterns are matched with letter case ignored and the extension taken after the last dot: "*"
// and "*.*" both take every name, "noext.*" still takes a name with no dot, "*." takes only such
// names, and "*.txt" does not take plain.txt.bak.
TEST_F(FilesTest, WildcardsFollowWindowsNames) {
    for (const char* n : {"plain.txt", "noext", "ro.TXT", "a.b.doc", "plain.txt.bak"}) put(n, "x");
    const struct {
        const char* pattern;
        QStringList expected;
    } cases[] = {
        {"*.*", {"a.b.doc", "noext", "plain.txt", "plain.txt.bak", "ro.TXT"}},
        {"*", {"a.b.doc", "noext", "plain.txt", "plain.txt.bak", "ro.TXT"}},
        {"*.txt", {"plain.txt", "ro.TXT"}},
        {"?LAIN.*", {"plain.txt", "plain.txt.bak"}},
        {"noext.*", {"noext"}},
        {"*.", {"noext"}},
        {"*.doc", {"a.b.doc"}},
        {"r?.txt", {"ro.TXT"}},
        {"nothing*", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(c.pattern, faAnyFile), c.expected) << c.pattern;
}

// FindFirst returns 0 when it fills rec with a match and FindNext returns 0 for each further one;
// any other value ends the walk, after which FindClose releases state. The two .doc files come in
// name order with their sizes in bytes, and c.txt is left out by the pattern.
TEST_F(FilesTest, FindFirstAndNextWalkTheEntries) {
    put("b.doc", "bb");
    put("a.doc", "a");
    put("c.txt", "c");
    TSearchRec rec;
    TSearchState state;
    QStringList seen;
    for (int rc = FindFirst(at("*.doc"), faArchive, rec, state); rc == 0; rc = FindNext(rec, state))
        seen << QStringLiteral("%1:%2").arg(rec.Name).arg(rec.Size);
    FindClose(state);
    EXPECT_EQ(seen, (QStringList{"a.doc:1", "b.doc:2"}));
    // No match in the folder and a folder that is not there both give a value other than 0.
    EXPECT_NE(FindFirst(at("*.xls"), faAnyFile, rec, state), 0);
    EXPECT_NE(FindFirst(at("missing-folder/*.*"), faAnyFile, rec, state), 0);
}

// CopyFile's third argument refuses an existing target when true and replaces it when false.
TEST_F(FilesTest, CopyFile) {
    put("source.doc", "new");
    put("target.doc", "old");
    put("ro.doc", "read-only", QFile::ReadOwner);

    // a missing source leaves the target untouched
    EXPECT_FALSE(CopyFile(at("missing.doc"), at("target.doc"), false));
    EXPECT_EQ(content("target.doc"), "old");

    // a copy onto itself changes nothing, by whatever name it is reached
    EXPECT_TRUE(CopyFile(at("source.doc"), at("source.doc"), false));
    EXPECT_TRUE(CopyFile(at("source.doc"), dir.path() + "/./source.doc", false));
    ASSERT_TRUE(QFile::link(at("source.doc"), at("link.doc")));
    EXPECT_TRUE(CopyFile(at("source.doc"), at("link.doc"), false));
    EXPECT_EQ(content("source.doc"), "new");

    // fail-if-exists refuses, overwrite replaces
    EXPECT_FALSE(CopyFile(at("source.doc"), at("target.doc"), true));
    EXPECT_EQ(content("target.doc"), "old");
    EXPECT_TRUE(CopyFile(at("source.doc"), at("target.doc"), false));
    EXPECT_EQ(content("target.doc"), "new");
    EXPECT_TRUE(CopyFile(at("source.doc"), at("fresh.doc"), true));
    EXPECT_EQ(content("fresh.doc"), "new");

    // the copy of a read-only file is owner-writable
    EXPECT_TRUE(CopyFile(at("ro.doc"), at("copy.doc"), false));
    EXPECT_EQ(content("copy.doc"), "read-only");
    // faArchive alone: the copy carries no faReadOnly, so its owner can write it.
    EXPECT_EQ(FileGetAttr(at("copy.doc")), faArchive);

    // a folder is neither source nor target
    ASSERT_TRUE(CreateDir(at("folder")));
    // A folder is refused in either place, and the folder used as the target survives.
    EXPECT_FALSE(CopyFile(at("folder"), at("x.doc"), false));
    EXPECT_FALSE(CopyFile(at("source.doc"), at("folder"), false));
    EXPECT_TRUE(DirectoryExists(at("folder")));

    // nothing temporary is left behind
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"copy.doc", "fresh.doc", "link.doc", "ro.doc", "source.doc", "target.doc"}));
}

// The condition `T` on `path` while what it returns lives; null when this machine cannot have it.
template <class T>
std::shared_ptr<void> heldIfOk(const QString& path) {
    // The condition is made on path and handed back as shared_ptr<void>, which keeps T's own
    // deleter, so the condition ends when the last holder lets go. Null comes back when ok() says
    // the condition could not be set up.
    auto condition = std::make_shared<T>(path);
    return condition->ok() ? condition : nullptr;
}

// A copy that fails, whole or its first half (CopyToTemporary), says what stopped it, each on a
// real cause, so that the user can be told what to check: the source (not there, unreadable, in
// a folder that cannot be searched, a folder), the room on the disk, the target's folder
// (read-only, not there), or something else. A source that cannot even be looked at is never
// taken for one that is not there.
TEST_F(FilesTest, CopyFileSaysWhatStoppedIt) {
    // 8192 bytes, well past the 1024-byte limit used for the full-disk case, so that write stops
    // partway.
    put("source.doc", QByteArray(8192, 's'));
    put("target.doc", "old");
    // A file inside a folder that the unreadable condition is later put on, so the file itself is
    // readable but cannot be reached.
    ASSERT_TRUE(CreateDir(at("closed")));
    put("closed/source.doc", "in a folder that cannot be searched");
    ASSERT_TRUE(CreateDir(at("folder")));
    ASSERT_TRUE(CreateDir(at("read-only")));
    const struct {
        const char* what;
        QString source, target;
        // Makes and holds the condition the case needs for as long as the returned pointer lives;
        // empty for cases that need nothing set up.
        std::function<std::shared_ptr<void>()> cause;
        CopyFault fault;
    } cases[] = {
        {"no source", at("missing.doc"), at("x.doc"), {}, CopyFault::SourceMissing},
        {"no folder of the source", at("missing/s.doc"), at("x.doc"), {}, CopyFault::SourceMissing},
        {"an unreadable source", at("source.doc"), at("x.doc"),
         [&] { return heldIfOk<testsupport::UnreadableFile>(at("source.doc")); }, CopyFault::SourceUnreadable},
        {"a source in a folder that cannot be searched", at("closed/source.doc"), at("x.doc"),
         [&] { return heldIfOk<testsupport::UnreadableFile>(at("closed")); }, CopyFault::SourceUnreadable},
        {"a folder as the source", at("folder"), at("x.doc"), {}, CopyFault::SourceUnreadable},
        {"a full disk", at("source.doc"), at("x.doc"),
         [] { return std::make_shared<testsupport::FileSizeLimit>(1024); }, CopyFault::NoRoom},
        {"a read-only folder", at("source.doc"), at("read-only/x.doc"),
         [&] { return heldIfOk<testsupport::ReadOnlyFolder>(at("read-only")); }, CopyFault::TargetFolder},
        {"no folder of the target", at("source.doc"), at("missing/x.doc"), {}, CopyFault::TargetFolder},
        {"a folder as the target", at("source.doc"), at("folder"), {}, CopyFault::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Held for the rest of this pass of the loop and released before the next case starts.
        const std::shared_ptr<void> holds = c.cause ? c.cause() : nullptr;
        // A condition the machine cannot make skips its case rather than failing it.
        if (c.cause && !holds) continue; // not to be had on this machine
        CopyFault fault = CopyFault::None;
        QString reason;
        // No fail-if-exists, an empty temporary folder so the temporary goes beside the target,
        // and both reason and fault asked for.
        EXPECT_FALSE(CopyFile(c.source, c.target, false, &reason, QString(), &fault));
        EXPECT_EQ(fault, c.fault);
        EXPECT_FALSE(reason.isEmpty());
        // The first half does not touch the target: a folder in its place does not stop it.
        if (c.fault == CopyFault::Other) continue;
        fault = CopyFault::None;
        reason.clear();
        // CopyToTemporary gives an empty path when it fails, with the same fault as the whole
        // copy.
        EXPECT_EQ(CopyToTemporary(c.source, c.target, &reason, &fault), QString());
        EXPECT_EQ(fault, c.fault);
        EXPECT_FALSE(reason.isEmpty());
    }
    // No temporary left by any failed case, full disk included.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp-*"}, QDir::Files), QStringList());
    // Preset to something other than None so that only a write by CopyFile can make the check
    // pass.
    CopyFault fault = CopyFault::Other;
    EXPECT_TRUE(CopyFile(at("source.doc"), at("target.doc"), false, nullptr, QString(), &fault));
    EXPECT_EQ(fault, CopyFault::None);
    fault = CopyFault::Other;
    // On success the temporary sits beside the target, named after it with ".tmp-" and a suffix.
    const QString temporary = CopyToTemporary(at("source.doc"), at("target.doc"), nullptr, &fault);
    EXPECT_TRUE(temporary.startsWith(at("target.doc.tmp-"))) << temporary.toStdString();
    EXPECT_EQ(fault, CopyFault::None);
}

// A copy whose temporary is written in a folder of its own: the target is replaced or refused
// as ever; a copy that fails (a full disk) leaves the target whole and nothing beside it nor in
// that folder; a folder on another file system, or one that does not exist, gives a copy
// beside the target as ever.
TEST_F(FilesTest, CopyFileWithItsTemporaryInAFolderOfItsOwn) {
    const QString work = at("work");
    ASSERT_TRUE(CreateDir(work));
    // A second folder under /dev/shm; whether it really lies on another file system is decided
    // next by device number.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/travenko-XXXXXX"));
    struct stat here {
    }, there{};
    // True only when both stat calls succeed and the device numbers differ; otherwise the second
    // case gets an empty folder and is skipped.
    const bool otherFileSystem = elsewhere.isValid() && ::stat(QFile::encodeName(dir.path()), &here) == 0 &&
                                 ::stat(QFile::encodeName(elsewhere.path()), &there) == 0 &&
                                 here.st_dev != there.st_dev;
    put("source.doc", QByteArray(8192, 'n'));
    const auto everything = [&](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    };
    const struct {
        const char* name;
        QString tempFolder;
    } folders[] = {
        {"own folder", work},
        {"another file system", otherFileSystem ? elsewhere.path() : QString()},
        {"a folder that does not exist", at("missing")},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name);
        // Skips the other-file-system case when no such folder could be had.
        if (f.tempFolder.isEmpty()) continue;
        put("target.doc", "old");
        // Fail-if-exists refuses the existing target whatever folder is given for the temporary.
        EXPECT_FALSE(CopyFile(at("source.doc"), at("target.doc"), true, nullptr, f.tempFolder));
        EXPECT_EQ(content("target.doc"), "old");
        {
            // The limit is below the 8192-byte source, so the write of the temporary fails while
            // this object lives.
            const testsupport::FileSizeLimit fullDisk(1024);
            QString reason;
            EXPECT_FALSE(CopyFile(at("source.doc"), at("target.doc"), false, &reason, f.tempFolder));
            // The reason is the system's text for the error alone, with nothing added.
            EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        }
        EXPECT_EQ(content("target.doc"), "old");
        EXPECT_TRUE(CopyFile(at("source.doc"), at("target.doc"), false, nullptr, f.tempFolder));
        EXPECT_EQ(content("target.doc"), QByteArray(8192, 'n'));
        // After the refused, failed and good copies, only the two real files remain beside each
        // other.
        EXPECT_EQ(everything(dir.path()), (QStringList{"source.doc", "target.doc"}));
        // For the folder that does not exist the listing is empty because the folder is absent,
        // the temporary having gone beside the target.
        EXPECT_EQ(everything(f.tempFolder), QStringList{});
    }
}

// MoveFile fails on an existing target and leaves both files, moves into a subfolder, and fails
// for a missing source or a missing target folder, leaving the source in place.
TEST_F(FilesTest, MoveNeverReplaces) {
    put("a.doc", "a");
    put("b.doc", "b");
    ASSERT_TRUE(CreateDir(at("order")));
    EXPECT_FALSE(MoveFile(at("a.doc"), at("b.doc")));
    EXPECT_EQ(content("a.doc"), "a");
    EXPECT_EQ(content("b.doc"), "b");
    EXPECT_TRUE(MoveFile(at("a.doc"), at("order/a.doc")));
    EXPECT_FALSE(FileExists(at("a.doc")));
    EXPECT_EQ(content("order/a.doc"), "a");
    EXPECT_FALSE(MoveFile(at("missing.doc"), at("order/missing.doc")));
    EXPECT_FALSE(MoveFile(at("b.doc"), at("no-such-folder/b.doc")));
    EXPECT_EQ(content("b.doc"), "b");
}

// DeleteFile refuses a folder, removes a symbolic link itself and not what it points at, and
// removes a read-only file; a missing file and an empty path both give false.
TEST_F(FilesTest, DeleteNeverTakesAFolderNorFollowsALink) {
    put("target.doc", "keep");
    ASSERT_TRUE(CreateDir(at("folder")));
    ASSERT_TRUE(QFile::link(at("target.doc"), at("file-link")));
    ASSERT_TRUE(QFile::link(at("folder"), at("folder-link")));
    put("ro.doc", "x", QFile::ReadOwner);

    EXPECT_FALSE(DeleteFile(at("folder")));
    EXPECT_TRUE(DirectoryExists(at("folder")));
    EXPECT_TRUE(DeleteFile(at("file-link")));
    EXPECT_FALSE(QFileInfo(at("file-link")).isSymLink());
    EXPECT_EQ(content("target.doc"), "keep");
    EXPECT_TRUE(DeleteFile(at("folder-link")));
    EXPECT_TRUE(DirectoryExists(at("folder")));
    EXPECT_TRUE(DeleteFile(at("ro.doc")));
    EXPECT_FALSE(DeleteFile(at("missing.doc")));
    EXPECT_FALSE(DeleteFile(QString()));
}

// CreateDir makes one level only and fails on a name that exists, RemoveDir takes only an empty
// folder and not one reached through a link, and ForceDirectories makes every missing level.
TEST_F(FilesTest, FoldersOneLevelAndOnlyEmpty) {
    EXPECT_FALSE(CreateDir(at("a/b"))); // one level only
    EXPECT_TRUE(CreateDir(at("a")));
    EXPECT_FALSE(CreateDir(at("a"))); // already there
    EXPECT_TRUE(CreateDir(at("a/b")));
    put("a/b/file.doc", "x");
    EXPECT_FALSE(RemoveDir(at("a/b"))); // not empty
    EXPECT_EQ(content("a/b/file.doc"), "x");
    ASSERT_TRUE(QFile::link(at("a/b"), at("link")));
    EXPECT_FALSE(RemoveDir(at("link")));
    EXPECT_TRUE(DeleteFile(at("a/b/file.doc")));
    // A trailing delimiter is accepted by RemoveDir.
    EXPECT_TRUE(RemoveDir(at("a/b/")));
    EXPECT_FALSE(DirectoryExists(at("a/b")));
    EXPECT_FALSE(RemoveDir(at("a/b")));
    EXPECT_TRUE(ForceDirectories(at("x/y/z")));
    EXPECT_TRUE(DirectoryExists(at("x/y/z")));
    // FileExists is false for a folder.
    EXPECT_FALSE(FileExists(at("x")));
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndKeepsItsPermissions) {
    put("settings.ini", "old content that is longer", QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    // The new content is shorter than the old, so a leftover tail would show in the next check.
    ASSERT_TRUE(WriteFileAtomically(at("settings.ini"), "new", &error)) << qPrintable(error);
    EXPECT_EQ(content("settings.ini"), "new");
    // Qt reports the User bits beside the Owner bits when the test's own user owns the file, so
    // this is owner read and write kept from before.
    EXPECT_EQ(QFile::permissions(at("settings.ini")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // A folder that does not exist fails the write and leaves the system's text in error.
    EXPECT_FALSE(WriteFileAtomically(at("missing/x.ini"), "x", &error));
    // The system's own words; the caller names the file in its message.
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // No temporary file is left beside the one written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
}

// IncludeTrailingPathDelimiter adds a delimiter only when none is there. ExtractFilePath keeps the
// trailing delimiter and is empty for a bare name; ExtractFileName is empty for a path that ends
// in a delimiter; ExtractFileExt keeps its dot, takes only the last dot of the name and never a
// dot in a folder, as in "/p/a.b/noext".
TEST(FilePaths, Helpers) {
    EXPECT_EQ(IncludeTrailingPathDelimiter("/home/u/Travenko"), "/home/u/Travenko/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/home/u/Travenko/"), "/home/u/Travenko/");
    const struct {
        const char* path;
        const char* name;
        const char* folder;
        const char* ext;
    } cases[] = {
        {"/p/Data/2007/12-2007.doc", "12-2007.doc", "/p/Data/2007/", ".doc"},
        {"/p/Data/TEMP/", "", "/p/Data/TEMP/", ""},
        {"Info.txt", "Info.txt", "", ".txt"},
        {"/p/a.b/noext", "noext", "/p/a.b/", ""},
        {"/p/archive.tar.gz", "archive.tar.gz", "/p/", ".gz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFilePath(c.path), c.folder) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    }
}

} // namespace
