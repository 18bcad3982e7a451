// Laying out a program folder: the folders of the data folder, the template, the tips file, the
// help page, the pictures and the register database, then the registry value `Path` and the
// connection settings of the alias "Repertorium". Nothing that exists is ever replaced.
#include "install/Setup.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace install {

namespace {

const char* const kProgramKey = "SOFTWARE\\MorvenWare\\Travenko";
const char* const kAlias = "Repertorium";

// The files an installation puts into the program folder itself, beside the database.
const char* const kProgramFolderFiles[] = {"Info.txt", "help.htm", "splash.jpg", "about.jpg"};

QString assetFile(const QString& name) {
    const QString path = assetsFolder() + QLatin1Char('/') + name;
    if (!QFileInfo(path).isFile()) throw platform::Error(QStringLiteral("Brak pliku instalacji: %1").arg(path));
    return path;
}

void removeDatabaseFiles(const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(file + QLatin1String(suffix));
}

// Runs every statement of `sql` on `db`, one at a time. Raises DatabaseError with the
// statement that failed.
void runStatements(sqlite3* db, const QByteArray& sql) {
    const char* next = sql.constData();
    const char* const end = next + sql.size();
    while (next < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(db, next, int(end - next), &stmt, &tail);
        const QString statement = QString::fromUtf8(next, int((tail ? tail : end) - next)).trimmed();
        if (prepared != SQLITE_OK) {
            throw platform::DatabaseError(
                QStringLiteral("%1\n%2").arg(QString::fromUtf8(sqlite3_errmsg(db)), statement));
        }
        next = tail ? tail : end;
        if (!stmt) continue; // only blanks or comments were left
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            throw platform::DatabaseError(
                QStringLiteral("%1\n%2").arg(QString::fromUtf8(sqlite3_errmsg(db)), statement));
        }
    }
}

QString normalisedFolder(const QString& folder) {
    if (folder.trimmed().isEmpty()) throw platform::Error(QStringLiteral("Nie podano folderu programu."));
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
}

} // namespace

QString assetsFolder() {
    const QString fromEnvironment = qEnvironmentVariable("TRAVENKO_ASSETS");
    if (!fromEnvironment.isEmpty()) return QDir::cleanPath(fromEnvironment);
    if (QCoreApplication::instance()) {
        const QString installed =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/travenko"));
        if (QFileInfo(installed + QStringLiteral("/schema.sql")).isFile()) return installed;
    }
    return QStringLiteral(TRAVENKO_SOURCE_DIR "/install");
}

QString databaseFileFor(const QString& programFolder) {
    return platform::IncludeTrailingPathDelimiter(programFolder) + QStringLiteral("Repertorium.db");
}

void createDatabase(const QString& file) {
    if (QFileInfo::exists(file))
        throw platform::DatabaseError(QStringLiteral("The database file exists already: %1").arg(file));

    QFile schemaFile(assetFile(QStringLiteral("schema.sql")));
    if (!schemaFile.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Nie można odczytać pliku %1").arg(schemaFile.fileName()));
    const QByteArray schema = schemaFile.readAll();

    sqlite3* db = platform::openSqlite(file, true);
    try {
        runStatements(db, "BEGIN");
        runStatements(db, schema);
        runStatements(db, "COMMIT");
    } catch (...) {
        sqlite3_close_v2(db);
        removeDatabaseFiles(file); // never leave a half-made database behind
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw platform::DatabaseError(message);
    }
}

SetupReport setupProgramFolder(const QString& folderArgument) {
    const QString folder = normalisedFolder(folderArgument);
    SetupReport report;

    // Every source must be there before anything is laid out.
    const QString templateSource = assetFile(QStringLiteral("Default.doc"));
    assetFile(QStringLiteral("schema.sql"));
    for (const char* name : kProgramFolderFiles) assetFile(QLatin1String(name));

    // The folders.
    if (platform::DirectoryExists(folder)) {
        report.kept << folder;
    } else {
        if (QFileInfo::exists(folder.chopped(1)) || !platform::ForceDirectories(folder))
            throw platform::Error(QStringLiteral("Nie można utworzyć folderu %1").arg(folder));
        report.created << folder;
    }
    for (const char* sub : {"Data/", "Data/TEMP/", "Data/Szablony/"}) {
        const QString path = folder + QLatin1String(sub);
        if (platform::DirectoryExists(path)) {
            report.kept << path;
        } else {
            if (!platform::CreateDir(path))
                throw platform::Error(QStringLiteral("Nie można utworzyć folderu %1").arg(path));
            report.created << path;
        }
    }

    // The files: each copied only when missing.
    auto copyWhenMissing = [&report](const QString& source, const QString& target) {
        if (QFileInfo::exists(target)) {
            report.kept << target;
            return;
        }
        if (!platform::CopyFile(source, target, true))
            throw platform::Error(QStringLiteral("Nie można utworzyć pliku %1").arg(target));
        report.created << target;
    };
    copyWhenMissing(templateSource, folder + QStringLiteral("Data/Szablony/Default.doc"));
    for (const char* name : kProgramFolderFiles)
        copyWhenMissing(assetFile(QLatin1String(name)), folder + QLatin1String(name));

    // The register database.
    const QString database = databaseFileFor(folder);
    if (QFileInfo::exists(database)) {
        report.kept << database;
    } else {
        createDatabase(database);
        report.created << database;
    }

    // The program folder in the registry, once everything it names is in place.
    {
        const QString what = QStringLiteral("wartość Path w rejestrze (%1)").arg(platform::registryFilePath());
        platform::TRegistry reg(platform::TRegistry::OnWriteFailure::Raise);
        if (!reg.OpenKey(QLatin1String(kProgramKey), true))
            throw platform::Error(
                QStringLiteral("Nie można otworzyć klucza rejestru %1").arg(QLatin1String(kProgramKey)));
        bool same = false;
        if (reg.ValueExists(QStringLiteral("Path"))) {
            try {
                same = reg.ReadString(QStringLiteral("Path")) == folder;
            } catch (const platform::RegistryError&) {
                same = false; // a value of another type is replaced by the string
            }
        }
        if (same) {
            report.kept << what;
        } else {
            reg.WriteString(QStringLiteral("Path"), folder);
            report.created << what;
        }
        reg.CloseKey();
    }

    // The connection settings of the register database.
    {
        const QString what = QStringLiteral("alias %1 (%2)").arg(QLatin1String(kAlias), platform::aliasesFilePath());
        const platform::AliasSettings alias = platform::readAlias(QLatin1String(kAlias));
        if (alias.exists &&
            QFileInfo(alias.databaseFile).absoluteFilePath() == QFileInfo(database).absoluteFilePath()) {
            report.kept << what;
        } else {
            platform::writeAlias(QLatin1String(kAlias), database, QString());
            report.created << what;
        }
    }
    return report;
}

} // namespace install
