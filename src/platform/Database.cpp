// The database layer: connection settings, connections, queries read into memory and the
// statement runner. See Database.h for the shape; JetSql.cpp for the translation of the
// statement text and PolishText.cpp for the LIKE and the collation.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/IniFile.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <set>
#include <type_traits>

namespace platform {

// ---- connection settings ---------------------------------------------------------------

QString aliasesFilePath() {
    // A non-empty override variable wins outright; otherwise the file sits under XDG_CONFIG_HOME,
    // or under ~/.config when that variable is unset or empty.
    const QByteArray over = qgetenv("TRAVENKO_ALIASES");
    if (!over.isEmpty()) return QFile::decodeName(over);
    QString config = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/MorvenWare/aliases.ini");
}

// Only an Unreadable result raises; any other read result falls through to the section lookup, and
// a missing section gives exists=false with empty fields.
AliasSettings readAlias(const QString& alias) {
    AliasSettings a;
    // A file that is there but cannot be read says so; it is not a file without the alias.
    const QString path = aliasesFilePath();
    QByteArray bytes;
    QString why;
    if (ReadWholeFile(path, bytes, &why) == ReadResult::Unreadable)
        throw DatabaseError(UnreadableFileText(QStringLiteral("pliku ustawień połączeń"), path, why, false));
    TIniFile ini(path, TIniFile::Encoding::Utf8);
    // A section counts as present even when its Database key is empty; TDatabase::Open checks that
    // separately.
    if (!ini.SectionExists(alias)) return a;
    a.databaseFile = ini.ReadString(alias, QStringLiteral("Database"), QString());
    a.password = ini.ReadString(alias, QStringLiteral("Password"), QString());
    a.exists = true;
    return a;
}

// The folder is created first so the file can be written into a config location that does not
// exist yet.
void writeAlias(const QString& alias, const QString& databaseFile, const QString& password) {
    const QString path = aliasesFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        TIniFile ini(path, TIniFile::Encoding::Utf8);
        ini.WriteString(alias, QStringLiteral("Database"), databaseFile);
        ini.WriteString(alias, QStringLiteral("Password"), password);
    }
    // The file holds a password: readable by its owner only.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- connections -----------------------------------------------------------------------

namespace {

QString sqliteMessage(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// A statement that failed: the user is told in Polish what failed and what to do, with the
// database's own words on a line of their own; the statement, which holds the user's data, goes
// to developers only (statement(), what()).
[[noreturn]] void statementError(const QString& text, const QString& reason, const QString& statement) {
    throw DatabaseError(text, reason, statement);
}

// What the user is told for a result code of the database.
QString failureText(int code) {
    // openSqlite turns extended result codes on, so the low byte picks the primary code:
    // SQLITE_IOERR_WRITE (778) & 0xff gives SQLITE_IOERR (10).
    switch (code & 0xff) {
        case SQLITE_FULL:
            return QStringLiteral(
                "Nie udało się zapisać danych w bazie: na dysku zabrakło miejsca.\n"
                "Zwolnij miejsce na dysku i powtórz polecenie.");
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return QStringLiteral(
                "Nie udało się zapisać danych w bazie: plik bazy danych jest tylko do odczytu.\n"
                "Sprawdź, czy plik bazy danych i jego folder można zapisywać, i powtórz "
                "polecenie.");
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return QStringLiteral(
                "Nie udało się odczytać lub zapisać pliku bazy danych.\n"
                "Sprawdź, czy dysk z bazą danych jest dostępny i czy jest na nim wolne miejsce, "
                "i powtórz polecenie.");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return QStringLiteral(
                "Plik bazy danych jest uszkodzony.\n"
                "Zamknij program i przywróć bazę danych z kopii zapasowej.");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral(
                "Baza danych jest zajęta przez inny program.\n"
                "Zamknij inne programy, które z niej korzystają, i powtórz polecenie.");
        case SQLITE_CONSTRAINT:
            return QStringLiteral(
                "Baza danych nie przyjęła zmian.\n"
                "Sprawdź wprowadzone dane i powtórz polecenie.");
        case SQLITE_NOMEM:
            return QStringLiteral(
                "Zabrakło pamięci, by wykonać polecenie w bazie danych.\n"
                "Zamknij niepotrzebne programy i powtórz polecenie.");
        // Any other primary code, SQLITE_ERROR for a statement that does not parse among them,
        // gets the generic text.
        default:
            return QStringLiteral(
                "Baza danych odrzuciła polecenie programu.\n"
                "Sprawdź, czy plik bazy danych jest bazą tej wersji programu i nie był "
                "zmieniany innym programem.");
    }
}

// The statement failed in `db`: the Polish text for its result code, the database's words.
[[noreturn]] void statementError(sqlite3* db, const QString& statement) {
    // The extended code goes in so failureText can reduce it; the message is read here, before
    // another call on db can replace it.
    statementError(failureText(sqlite3_extended_errcode(db)), sqliteMessage(db), statement);
}

// True when what failed with `rc` on `db` (nullptr when it has no connection) ran out of room
// on the disk: the database says so, or the system call under its input or output did (no space
// left, the user's quota used up, a file that may grow no more).
bool diskFull(sqlite3* db, int rc) {
    // SQLITE_FULL alone is enough; only I/O and open failures go on to ask the system errno, so a
    // constraint failure never counts as a full disk.
    if ((rc & 0xff) == SQLITE_FULL) return true;
    if ((rc & 0xff) != SQLITE_IOERR && (rc & 0xff) != SQLITE_CANTOPEN) return false;
    // With no connection there is no errno to ask, and 0 matches none of the three.
    const int error = db ? sqlite3_system_errno(db) : 0;
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// `file` could not be opened, failing with `rc` on `db`.
QString cannotOpenText(const QString& file, sqlite3* db, int rc) {
    if (diskFull(db, rc))
        return QStringLiteral(
                   "Nie można otworzyć pliku bazy danych %1: na dysku zabrakło miejsca.\n"
                   "Zwolnij miejsce na dysku, na którym jest ten plik, i spróbuj ponownie.")
            .arg(file);
    return QStringLiteral(
               "Nie można otworzyć pliku bazy danych %1.\n"
               "Sprawdź, czy ten plik jest bazą danych programu i czy można go odczytywać i zapisywać.")
        .arg(file);
}

QString notOpenText(const QString& name) {
    return QStringLiteral("Baza danych %1 nie jest otwarta.\nZamknij program i uruchom go ponownie.").arg(name);
}

QString programFault() { return QStringLiteral("To błąd programu; zamknij program i uruchom go ponownie."); }

// Finalizes on every exit path, exceptions from statementError included; sqlite3_finalize on a
// null statement is a no-op, so an empty guard does nothing.
struct StatementGuard {
    sqlite3_stmt* stmt = nullptr;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// Failures are worded as failure to open the file because only openSqlite calls this; the error
// text from sqlite3_exec is preferred to the connection's message.
void execPragma(sqlite3* db, const char* sql, const QString& file) {
    char* err = nullptr;
    if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db);
        sqlite3_free(err);
        throw DatabaseError(cannotOpenText(file, db, rc), msg);
    }
}

// Open connections by database name (letter case ignored).
std::map<QString, TDatabase*>& openDatabases() {
    // Keys are lowercased names (Open and byName both lowercase), which is how letter case comes
    // to be ignored; the pointers are not owned.
    static std::map<QString, TDatabase*> map;
    return map;
}

// Raises the not-open text instead of returning null, so callers can use the result directly.
TDatabase* databaseOrRaise(const QString& name) {
    TDatabase* db = TDatabase::byName(name);
    if (!db) throw DatabaseError(notOpenText(name));
    return db;
}

// Prepares exactly one statement of already translated text. Raises with `shown` (the
// program's own text) in the message.
sqlite3_stmt* prepareOne(sqlite3* db, const QString& sql, const QString& shown) {
    // The byte length is passed explicitly, so no terminator is needed; tail points into utf8,
    // which lives until the function returns.
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
        statementError(db, shown);
    // Text of only blanks or comments prepares with SQLITE_OK and a null statement; that case is
    // raised here.
    if (!stmt) statementError(QStringLiteral("Polecenie bazy danych jest puste.\n") + programFault(), QString(), shown);
    // Whatever follows must be blanks, semicolons or comments: one statement per run.
    const char* end = utf8.constData() + utf8.size();
    // The rest is prepared as a trial: a second statement or text that fails to parse both count
    // as extra. 'SELECT 1; ' leaves a blank that prepares to null and is accepted, while 'SELECT
    // 1; SELECT 2' is refused.
    if (tail && tail < end) {
        sqlite3_stmt* more = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &more, nullptr);
        const bool another = rc != SQLITE_OK || more != nullptr;
        sqlite3_finalize(more);
        if (another) {
            sqlite3_finalize(stmt);
            statementError(QStringLiteral("Tekst polecenia bazy danych zawiera więcej niż jedno polecenie.\n") +
                               programFault(),
                           QString(), shown);
        }
    }
    return stmt;
}

void bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this function returns.
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindVariant(sqlite3_stmt* stmt, int index, const QVariant& v) {
    // An invalid QVariant and a null one of any type both bind SQL NULL.
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
        case QMetaType::Bool:
            sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Every listed integral type fits in 64 bits, so all of them go through one int64
            // bind.
            sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QDate:
            // Dates go in as zero-padded year-month-day text, the same form isoDate reads back.
            bindText(stmt, index, v.toDate().toString(u"yyyy-MM-dd"));
            break;
        default:
            // Any other type, QString included, binds the text of its toString().
            bindText(stmt, index, v.toString());
            break;
    }
}

// Steps a statement that returns no rows (rows it returns anyway are passed over).
void stepToEnd(sqlite3* db, sqlite3_stmt* stmt, const QString& shown) {
    // Rows are drained and discarded so the statement runs to its end; any final code other than
    // SQLITE_DONE raises, SQLITE_BUSY after the busy timeout included.
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) statementError(db, shown);
}

// Runs the jetToSqlite translation, but errors show the untranslated text the program wrote.
void runOnce(TDatabase* db, const QString& jetStatement) {
    const QString sql = jetToSqlite(jetStatement);
    StatementGuard g{prepareOne(db->handle(), sql, jetStatement)};
    stepToEnd(db->handle(), g.stmt, jetStatement);
}

// Matches the declared type in upper case with anything from '(' on cut off: ' varchar(50) '
// becomes VARCHAR and Text. Expression columns have no declared type and give Unknown.
FieldKind kindOfDeclType(const char* decl) {
    if (!decl) return FieldKind::Unknown;
    QByteArray t = QByteArray(decl).trimmed().toUpper();
    const qsizetype paren = t.indexOf('(');
    if (paren >= 0) t = t.left(paren).trimmed();
    if (t == "DATE" || t == "DATETIME") return FieldKind::Date;
    if (t == "YESNO" || t == "BIT" || t == "BOOLEAN" || t == "BOOL") return FieldKind::YesNo;
    if (t == "CURRENCY" || t == "MONEY") return FieldKind::Currency;
    if (t == "INTEGER" || t == "INT" || t == "COUNTER" || t == "SMALLINT" || t == "BIGINT" || t == "LONG")
        return FieldKind::Integer;
    if (t == "REAL" || t == "FLOAT" || t == "DOUBLE" || t == "DOUBLE PRECISION") return FieldKind::Float;
    if (t == "TEXT" || t == "VARCHAR" || t == "CHAR" || t == "MEMO" || t == "NVARCHAR" || t == "LONGTEXT")
        return FieldKind::Text;
    return FieldKind::Unknown;
}

// 'YYYY-MM-DD' (a time part after a blank or 'T' is ignored); an invalid date otherwise.
QDate isoDate(const char* p, size_t len) {
    // Needs at least 10 characters and, when longer, a blank or 'T' as the 11th; a value with any
    // other character there is refused.
    if (len < 10 || (len > 10 && p[10] != ' ' && p[10] != 'T')) return {};
    auto digits = [p](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            // -1 marks a non-digit; real parts are never negative, so it cannot be mistaken for a
            // value.
            if (p[i] < '0' || p[i] > '9') return -1;
            v = v * 10 + (p[i] - '0');
        }
        return v;
    };
    if (p[4] != '-' || p[7] != '-') return {};
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0) return {};
    // A month or day out of range, such as month 13 or day 31 in a 30-day month, makes QDate
    // invalid, which callers test with isValid().
    return QDate(y, m, d);
}

// Blanks around are allowed; "12.5" or "x" is no whole number.
bool textToInt(const char* p, size_t len, qint64& out) {
    // Trims blanks and tabs at both ends and skips one leading '+', which from_chars refuses. '
    // +42 ' gives 42, '42x' fails because ptr stops short of e, and a value beyond 64 bits fails
    // with result_out_of_range.
    const char* b = p;
    const char* e = p + len;
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
    if (b < e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return b < e && r.ec == std::errc() && r.ptr == e;
}

// Copies into a 64-byte buffer, dropping every blank and tab (inside the number too) and turning
// ',' into '.', so '1 234,5' reads as 1234.5. A full buffer counts as failure, since the text may
// have been cut off.
bool textToFloat(const char* p, size_t len, double& out) {
    char buf[64];
    size_t n = 0;
    for (size_t i = 0; i < len && n < sizeof buf; ++i) {
        const char c = p[i];
        if (c == ' ' || c == '\t') continue;
        buf[n++] = c == ',' ? '.' : c;
    }
    if (n == 0 || n == sizeof buf) return false;
    // from_chars refuses a leading '+', so it is skipped by hand.
    const char* b = buf[0] == '+' ? buf + 1 : buf;
    const auto r = std::from_chars(b, buf + n, out);
    return r.ec == std::errc() && r.ptr == buf + n;
}

// "true" in any letter case, or a number other than 0.
bool textIsTrue(const char* p, size_t len) {
    // 'true' must have no blanks around it. '1', ' 2,5 ' and '-0.1' count as true; '0', '0,0' and
    // anything that is no number count as false.
    if (len == 4 && qstrnicmp(p, "true", 4) == 0) return true;
    double f = 0;
    return textToFloat(p, len, f) && f != 0.0;
}

} // namespace

// With create false the file must exist already, so a wrong path in the alias file raises instead
// of making a new empty database; ownFile decides whether WAL journal mode is switched on.
sqlite3* openSqlite(const QString& file, bool create, bool ownFile) {
    const QFileInfo info(file);
    if (!create && !info.exists())
        throw DatabaseError(QStringLiteral("Plik bazy danych %1 nie istnieje.\n"
                                           "Przywróć go z kopii zapasowej albo popraw ścieżkę bazy danych w pliku "
                                           "ustawień połączeń %2.")
                                .arg(file, aliasesFilePath()));
    if (info.exists() && !info.isFile())
        throw DatabaseError(QStringLiteral("%1 nie jest plikiem bazy danych, lecz folderem.\n"
                                           "Popraw ścieżkę bazy danych w pliku ustawień połączeń %2.")
                                .arg(file, aliasesFilePath()));

    sqlite3* db = nullptr;
    // Each connection is used by the thread that opened it alone: no per-call mutex.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even on failure, holding the error; without one the
        // text comes from the result code alone.
        const QString msg = db ? sqliteMessage(db) : QString::fromUtf8(sqlite3_errstr(rc));
        const QString text = cannotOpenText(file, db, rc);
        // The handle is closed only after its message and system errno were read on the two lines
        // above.
        sqlite3_close(db);
        throw DatabaseError(text, msg);
    }
    try {
        // Extended codes let failureText and diskFull tell I/O errors apart; the busy timeout
        // makes SQLite wait up to 5000 ms for another connection's lock before giving SQLITE_BUSY.
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        // The journal mode changes only for a file this program owns; the other settings apply to
        // every connection.
        if (ownFile) execPragma(db, "PRAGMA journal_mode=WAL", file);
        execPragma(db, "PRAGMA synchronous=FULL", file);
        execPragma(db, "PRAGMA foreign_keys=OFF", file);
        // The lists read the whole register again on every keystroke of a quick filter: keep
        // the pages in memory (64 MB of cache) and read them through a memory map (writes still
        // go through the journal as always).
        execPragma(db, "PRAGMA cache_size=-65536", file);
        // 268435456 bytes is 256 MiB of mapped file.
        execPragma(db, "PRAGMA mmap_size=268435456", file);
        // registerPolishText is inside the try as well, so a failure here also closes the handle
        // before the exception leaves.
        registerPolishText(db);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

TDatabase::TDatabase(QObject* parent) : QObject(parent) {}

// Close also removes this object from openDatabases, so the map keeps no pointer to a destroyed
// database.
TDatabase::~TDatabase() { Close(); }

void TDatabase::Open() {
    // A second Open on an open database does nothing: the alias is not reread and the file is not
    // reopened.
    if (m_db) return;
    const AliasSettings alias = readAlias(AliasName);
    if (!alias.exists || alias.databaseFile.isEmpty())
        throw DatabaseError(QStringLiteral("W pliku ustawień połączeń %2 nie ma bazy danych %1.\n"
                                           "Uruchom travenko-setup, aby przygotować ustawienia połączenia.")
                                .arg(AliasName, aliasesFilePath()));
    // Names are compared lowercased, so opening 'MAIN' while 'Main' is open raises; an empty
    // DatabaseName is never registered, and byName cannot find such a database.
    const QString key = DatabaseName.toLower();
    if (!DatabaseName.isEmpty() && openDatabases().count(key))
        throw DatabaseError(QStringLiteral("Baza danych %1 jest już otwarta.\n").arg(DatabaseName) + programFault());
    // With OtherProgramsFile set, ownFile is false and the journal mode is left as the file has
    // it; create is false, so the file must exist.
    m_db = openSqlite(alias.databaseFile, false, !OtherProgramsFile);
    if (!DatabaseName.isEmpty()) openDatabases()[key] = this;
}

void TDatabase::Close() {
    if (!m_db) return;
    auto& map = openDatabases();
    // Erases every entry that points to this object, not only the one under its current name.
    for (auto it = map.begin(); it != map.end();) {
        if (it->second == this) it = map.erase(it);
        else ++it;
    }
    // sqlite3_close_v2 does not fail on statements still open; the handle is closed once they are
    // finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Checks this object's own handle instead of looking it up by name, so it also works for a
// database with no DatabaseName.
void TDatabase::Execute(const QString& jetStatement) {
    if (!m_db) throw DatabaseError(notOpenText(DatabaseName));
    runOnce(this, jetStatement);
}

// Null when no database is registered under the lowercased name.
TDatabase* TDatabase::byName(const QString& databaseName) {
    const auto& map = openDatabases();
    const auto it = map.find(databaseName.toLower());
    return it == map.end() ? nullptr : it->second;
}

// ---- fields ----------------------------------------------------------------------------

QString TField::AsString() const { return m_q ? m_q->cellText(m_q->m_row, m_col) : QString(); }
// A TField made by FieldByName on a closed query has no query, so this and every accessor here
// give zero, empty or false; AsInteger casts the 64-bit value down to int.
int TField::AsInteger() const { return int(AsLargeInt()); }
qint64 TField::AsLargeInt() const { return m_q ? m_q->cellInt(m_q->m_row, m_col) : 0; }
double TField::AsFloat() const { return m_q ? m_q->cellFloat(m_q->m_row, m_col) : 0.0; }

// Reads the raw cell: integers and floats are true unless zero, text goes through textIsTrue, and
// blobs, NULL and cells out of range are false.
bool TField::AsBoolean() const {
    const std::optional<TQuery::Cell> c = m_q ? m_q->cell(m_q->m_row, m_col) : std::nullopt;
    if (!c) return false;
    switch (c->type) {
        case SQLITE_INTEGER:
            return c->v.i != 0;
        case SQLITE_FLOAT:
            return c->v.f != 0.0;
        case SQLITE_TEXT:
            return textIsTrue(m_q->textOf(*c), c->v.s.len);
        default:
            return false;
    }
}

// Only text cells can be dates, since dates are bound and stored as year-month-day text; a numeric
// cell gives an invalid QDate.
QDate TField::AsDateTime() const {
    const std::optional<TQuery::Cell> c = m_q ? m_q->cell(m_q->m_row, m_col) : std::nullopt;
    if (!c || c->type != SQLITE_TEXT) return {};
    return isoDate(m_q->textOf(*c), c->v.s.len);
}

QVariant TField::Value() const { return m_q ? m_q->cellValue(m_q->m_row, m_col) : QVariant(); }
// A missing query or a cell out of range counts as null, like a stored NULL.
bool TField::IsNull() const { return !m_q || m_q->cellIsNull(m_q->m_row, m_col); }
QString TField::FieldName() const { return m_q ? m_q->FieldNameAt(m_col) : QString(); }
FieldKind TField::Kind() const { return m_q ? m_q->columnKind(m_col) : FieldKind::Unknown; }

// ---- queries ---------------------------------------------------------------------------

namespace {

// Blocks of the standard size, kept for the next result of any query. At most kSpareBlocks
// stay (64 MiB); the rest go back to the system. The pool lives until the process ends, so
// that a query destroyed late at exit still finds it.
constexpr size_t kBlockBytes = size_t(1) << 18;
// 256 spare blocks of 2^18 bytes (256 KiB) each make the 64 MiB cap.
constexpr size_t kSpareBlocks = 256;

// The mutex lets queries on any thread share the pool; spare holds only blocks of exactly
// kBlockBytes.
struct BlockPool {
    std::mutex mutex;
    std::vector<char*> spare;
};

BlockPool& blockPool() {
    static BlockPool* pool = new BlockPool;
    return *pool;
}

char* allocateBlock(size_t bytes) {
    // Only standard-size requests use the pool; a larger block, made for one long value or a very
    // wide row, comes from malloc every time.
    if (bytes == kBlockBytes) {
        BlockPool& pool = blockPool();
        std::lock_guard lock(pool.mutex);
        if (!pool.spare.empty()) {
            char* p = pool.spare.back();
            pool.spare.pop_back();
            return p;
        }
    }
    // malloc keeps the bytes raw and uninitialized; its failure is turned into bad_alloc, as new
    // would raise.
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return static_cast<char*>(p);
}

void releaseBlock(char* p, size_t bytes) {
    if (bytes == kBlockBytes) {
        BlockPool& pool = blockPool();
        std::lock_guard lock(pool.mutex);
        // Once 256 blocks are spare, further standard blocks are freed; an oversized block is
        // never kept because no request could reuse it.
        if (pool.spare.size() < kSpareBlocks) {
            pool.spare.push_back(p);
            return;
        }
    }
    std::free(p);
}

template <class B>
void appendBlock(std::vector<B>& blocks, size_t bytes) {
    const B b{allocateBlock(bytes), bytes};
    try {
        blocks.push_back(b);
    } catch (...) {
        releaseBlock(b.data, b.size);
        throw;
    }
}

} // namespace

namespace {
// The storage byte of a cell: its storage class, or one of these.
constexpr unsigned char kStoredLargeInt = 6; // a whole number beyond 32 bits, kept in the text blocks
// Values 1 to 5 are SQLite's own storage classes (SQLITE_NULL is 5), so 6 to 8 sit above them and
// one byte holds either.
constexpr unsigned char kStoredEmptyText = 7;
constexpr unsigned char kStoredEmptyBlob = 8;
// Each cell costs 5 bytes, one storage byte and one 32-bit word; a row lays out all its storage
// bytes first, then all its words.
constexpr size_t kCellBytes = 1 + sizeof(quint32);
} // namespace

// Returns the storage bytes of the next row without counting it; readRows increments m_rowCount
// after filling it. Rows never straddle blocks: 10 columns take 50 bytes, so a 262144-byte block
// holds 5242 rows and the 5243rd starts a new block.
unsigned char* TQuery::newRow(int columns) {
    // Cells are plain data: a block is raw memory that every row fills completely.
    const size_t nc = size_t(columns ? columns : 1);
    // Rows per block are fixed on the first row of a result; clearRows resets the count, so the
    // next result works it out for its own width.
    if (m_rowCount == 0) m_rowsPerBlock = int(std::max<size_t>(1, kBlockBytes / (kCellBytes * nc)));
    const int inBlock = m_rowCount % m_rowsPerBlock;
    if (inBlock == 0) {
        // A row wider than a standard block, over 52428 columns, gets a block of its own size and
        // one row per block.
        const size_t bytes = std::max(kBlockBytes, kCellBytes * nc);
        appendBlock(m_cellBlocks, bytes);
    }
    return reinterpret_cast<unsigned char*>(m_cellBlocks.back().data) + size_t(inBlock) * nc * kCellBytes;
}

// Appends the bytes, with a 4-byte length before them when withLength is set, and returns a word
// holding the block index above kTextShift and the position in the block below it. A value that
// does not fit in the current block's rest opens a new block, leaving that rest unused.
quint32 TQuery::storeText(const char* p, size_t len, bool withLength) {
    const size_t head = withLength ? sizeof(quint32) : 0;
    if (m_textBlocks.empty() || m_textFill + head + len > m_textBlocks.back().size) {
        // The block index must fit in the 32 - kTextShift bits above the position, so the number
        // of text blocks is capped and a larger result is refused.
        if (m_textBlocks.size() >= (size_t(1) << (32 - kTextShift)))
            throw DatabaseError(
                QStringLiteral("Wynik zapytania jest zbyt duży, by go wczytać.\n"
                               "Zawęź wyszukiwanie (na przykład do krótszego okresu) i powtórz "
                               "polecenie."));
        const size_t bytes = std::max(kBlockBytes, head + len);
        appendBlock(m_textBlocks, bytes);
        m_textFill = 0;
    }
    const quint32 off = quint32((m_textBlocks.size() - 1) << kTextShift) | quint32(m_textFill);
    char* to = m_textBlocks.back().data + m_textFill;
    if (withLength) {
        const quint32 n = quint32(len);
        // The position in a block can be unaligned, so the length and the data both go in with
        // memcpy.
        std::memcpy(to, &n, sizeof n);
    }
    std::memcpy(to + head, p, len);
    m_textFill += head + len;
    return off;
}

// An empty value stored no bytes and may have no block to point into, so it gets a literal empty
// string.
const char* TQuery::textOf(const Cell& c) const {
    if (c.v.s.len == 0) return "";
    return m_textBlocks[c.v.s.off >> kTextShift].data + (c.v.s.off & ((1u << kTextShift) - 1));
}

// Hands every block back to the pool, and shrink_to_fit drops the vectors' own capacity as well;
// m_columns is left for the caller to clear.
void TQuery::clearRows() {
    for (const Block& b : m_cellBlocks) releaseBlock(b.data, b.size);
    for (const Block& b : m_textBlocks) releaseBlock(b.data, b.size);
    m_cellBlocks.clear();
    m_cellBlocks.shrink_to_fit();
    m_textBlocks.clear();
    m_textBlocks.shrink_to_fit();
    m_textFill = 0;
    m_rowCount = 0;
}

TQuery::TQuery(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

TQuery::~TQuery() { clearRows(); }

// Binds each parameter in turn: a bound TParam of the same name (letter case ignored) wins, then a
// column of that name in Master's current row, else NULL. ':Id' with no Id parameter and Master's
// current Id of 7 binds 7.
sqlite3_stmt* TQuery::prepare(TDatabase* db, const QString& text, bool /*forRows*/) {
    const QString sql = jetToSqlite(text);
    sqlite3_stmt* stmt = prepareOne(db->handle(), sql, text);
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt, i);
        // An anonymous '?' parameter has no name and binds NULL.
        if (!raw) {
            sqlite3_bind_null(stmt, i);
            continue;
        }
        const QString name = QString::fromUtf8(raw + 1); // without ':', '@' or '$'
        const TParam* set = nullptr;
        for (const TParam& p : m_params) {
            // Parameters not marked Bound are passed over, so their name falls through to Master.
            if (p.Bound && p.Name.compare(name, Qt::CaseInsensitive) == 0) {
                set = &p;
                break;
            }
        }
        if (set) {
            bindVariant(stmt, i, set->Value);
            continue;
        }
        const TQuery* master = Master.data();
        const int col = master ? master->FieldIndex(name) : -1;
        // A master that is closed, or positioned off its rows, gives no cell, and the parameter
        // binds NULL.
        const std::optional<Cell> c = col >= 0 ? master->cell(master->m_row, col) : std::nullopt;
        if (!c) {
            sqlite3_bind_null(stmt, i);
            continue;
        }
        switch (c->type) {
            case SQLITE_INTEGER:
                sqlite3_bind_int64(stmt, i, c->v.i);
                break;
            case SQLITE_FLOAT:
                sqlite3_bind_double(stmt, i, c->v.f);
                break;
            case SQLITE_TEXT:
                // SQLITE_TRANSIENT copies the bytes, so the statement does not depend on the
                // master's blocks staying in place.
                sqlite3_bind_text(stmt, i, master->textOf(*c), int(c->v.s.len), SQLITE_TRANSIENT);
                break;
            case SQLITE_BLOB:
                sqlite3_bind_blob(stmt, i, master->textOf(*c), int(c->v.s.len), SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_null(stmt, i);
                break;
        }
    }
    return stmt;
}

// Reads the column names and kinds, then copies every row into the blocks; SQLite's column values
// last only until the next step, so each one is copied out at once.
void TQuery::readRows(sqlite3_stmt* stmt) {
    const int nc = sqlite3_column_count(stmt);
    m_columns.resize(size_t(nc));
    for (int c = 0; c < nc; ++c) {
        Column& col = m_columns[size_t(c)];
        col.name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        col.lowerName = col.name.toLower();
        col.kind = kindOfDeclType(sqlite3_column_decltype(stmt, c));
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        unsigned char* types = newRow(nc);
        unsigned char* words = types + nc;
        for (int c = 0; c < nc; ++c) {
            const int type = sqlite3_column_type(stmt, c);
            unsigned char stored = static_cast<unsigned char>(type);
            quint32 word = 0;
            switch (type) {
                case SQLITE_INTEGER: {
                    const qint64 i = sqlite3_column_int64(stmt, c);
                    // A whole number that fits 32 bits goes straight into the word, such as 1000;
                    // 5000000000 needs 8 bytes, goes to the text blocks and is marked
                    // kStoredLargeInt.
                    if (i >= std::numeric_limits<qint32>::min() && i <= std::numeric_limits<qint32>::max()) {
                        word = quint32(qint32(i));
                    } else {
                        word = storeText(reinterpret_cast<const char*>(&i), sizeof i, false);
                        stored = kStoredLargeInt;
                    }
                    break;
                }
                case SQLITE_FLOAT: {
                    const double f = sqlite3_column_double(stmt, c);
                    // A double never fits the word, so every float is stored out of line, with no
                    // length prefix because its size is fixed.
                    word = storeText(reinterpret_cast<const char*>(&f), sizeof f, false);
                    break;
                }
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* p = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, c))
                                                        : sqlite3_column_blob(stmt, c);
                    const size_t len = size_t(sqlite3_column_bytes(stmt, c));
                    // An empty text or blob stores no bytes and keeps a word of 0; the storage
                    // byte alone says it is empty.
                    if (len == 0) stored = type == SQLITE_TEXT ? kStoredEmptyText : kStoredEmptyBlob;
                    else word = storeText(static_cast<const char*>(p), len, true);
                    break;
                }
                default:
                    // The only storage class left here is NULL.
                    stored = SQLITE_NULL;
                    break;
            }
            types[c] = stored;
            // words + 4 * c is not 4-byte aligned in general (types + nc is odd when nc is), hence
            // memcpy.
            std::memcpy(words + size_t(c) * sizeof word, &word, sizeof word);
        }
        ++m_rowCount;
    }
    // A step error after some rows still raises, and openAt then throws away the rows already
    // read.
    if (rc != SQLITE_DONE) statementError(sqlite3_db_handle(stmt), SQL.Text());
}

void TQuery::Open() { openAt(0); }

// Closes first, so a failure leaves the query closed with no rows. On success the wanted row is
// clamped: 9 in a 5-row result becomes 4, and an empty result sits at -1 with both Bof and Eof.
void TQuery::openAt(int wantedRow) {
    Close();
    // The database is looked up by name on every open, so opening raises if that database is not
    // open.
    TDatabase* db = databaseOrRaise(DatabaseName);
    const QString text = SQL.Text();
    try {
        StatementGuard g{prepare(db, text, true)};
        readRows(g.stmt);
    } catch (...) {
        m_columns.clear();
        clearRows();
        throw;
    }
    m_active = true;
    m_row = m_rowCount > 0 ? qBound(0, wantedRow, m_rowCount - 1) : -1;
    m_bof = m_row <= 0;
    m_eof = m_rowCount == 0;
    // Both signals go out after rows, row and flags are set, opened first.
    emit opened();
    emit currentChanged(m_row);
}

// Does nothing on an inactive query, so closed is emitted once per open.
void TQuery::Close() {
    if (!m_active) return;
    m_active = false;
    m_row = -1;
    m_bof = m_eof = true;
    m_columns.clear();
    clearRows();
    emit closed();
}

// Binds parameters as Open does and runs the statement to its end without touching this query's
// rows or position.
void TQuery::ExecSQL() {
    TDatabase* db = databaseOrRaise(DatabaseName);
    const QString text = SQL.Text();
    StatementGuard g{prepare(db, text, false)};
    stepToEnd(db->handle(), g.stmt, text);
}

// Reopens on the same row number, clamped if the result got shorter; a closed query opens at the
// first row.
void TQuery::Refresh() { openAt(m_active ? m_row : 0); }

// While a ForEachRow walk runs, the row moves without a signal and the change is only noted.
void TQuery::setRow(int row) {
    if (row == m_row) return;
    m_row = row;
    if (m_quietMoves) {
        m_movedQuietly = true;
        return;
    }
    emit currentChanged(row);
}

void TQuery::ForEachRow(const std::function<void(int row)>& visit) {
    if (!m_active) return;
    // A walk inside a walk of the same query leaves the signal to the outer one.
    const bool outer = !m_quietMoves;
    if (outer) {
        m_quietMoves = true;
        m_movedQuietly = false;
    }
    // finish runs on normal and exceptional exit alike and sends a single currentChanged only if
    // the walk moved the row, carrying the row it ended on: a walk over 3 rows from row 0 sends
    // one signal with 2.
    const auto finish = [this, outer] {
        if (!outer) return;
        m_quietMoves = false;
        const bool moved = m_movedQuietly;
        m_movedQuietly = false;
        if (moved && m_active) emit currentChanged(m_row);
    };
    try {
        // Eof turns true only when Next finds no later row, so the loop visits each row once and
        // leaves the last one current; an empty result visits nothing.
        for (First(); !Eof(); Next()) visit(m_row);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// Bof is set even when the row does not change; on an empty result the row is -1 and Eof is true.
void TQuery::First() {
    if (!m_active) return;
    m_bof = true;
    m_eof = m_rowCount == 0;
    setRow(m_rowCount > 0 ? 0 : -1);
}

// At the last row Next only sets Eof and keeps the row, which is what ends a loop of Next.
void TQuery::Next() {
    if (!m_active) return;
    if (m_row + 1 < m_rowCount) {
        m_bof = false;
        m_eof = false;
        setRow(m_row + 1);
    } else {
        m_eof = true;
    }
}

void TQuery::Prior() {
    if (!m_active) return;
    if (m_row > 0) {
        m_bof = false;
        m_eof = false;
        setRow(m_row - 1);
    } else {
        m_bof = true;
    }
}

void TQuery::Last() {
    if (!m_active) return;
    // As a dataset does: the last row is current and the end of data is reached.
    m_eof = true;
    // On an empty result the row becomes -1 with both flags set.
    m_bof = m_rowCount == 0;
    setRow(m_rowCount - 1);
}

// Clamps to the ends and sets the flag of the end it hit: at row 2 of 5, MoveBy(10) lands on 4
// with Eof and MoveBy(-10) on 0 with Bof. The sum is taken in 64 bits, so a huge delta cannot
// overflow int.
void TQuery::MoveBy(int delta) {
    if (!m_active || m_rowCount == 0 || delta == 0) return;
    const qint64 target = qint64(m_row) + delta;
    if (target >= m_rowCount) {
        m_eof = true;
        m_bof = false;
        setRow(m_rowCount - 1);
    } else if (target < 0) {
        m_bof = true;
        m_eof = false;
        setRow(0);
    } else {
        m_bof = m_eof = false;
        setRow(int(target));
    }
}

// Both flags are cleared even when the requested row was clamped to an end.
void TQuery::SetRecNo(int row) {
    if (!m_active || m_rowCount == 0) return;
    m_bof = m_eof = false;
    setRow(qBound(0, row, m_rowCount - 1));
}

// A closed query reports both ends reached and no rows.
bool TQuery::Eof() const { return !m_active || m_eof; }
bool TQuery::Bof() const { return !m_active || m_bof; }
int TQuery::RecordCount() const { return m_active ? m_rowCount : 0; }

QString TQuery::FieldNameAt(int column) const {
    return column >= 0 && column < FieldCount() ? m_columns[size_t(column)].name : QString();
}

// Linear search with letter case ignored; with duplicate names, such as two Id columns from a
// join, the first one wins.
int TQuery::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

namespace {
DatabaseError fieldNotFound(const QString& name) {
    return DatabaseError(QStringLiteral("W wyniku zapytania nie ma pola '%1'.\n"
                                        "Sprawdź, czy plik bazy danych jest bazą tej wersji programu.")
                             .arg(name));
}
} // namespace

// A closed query gives an empty TField instead of raising; an open one without the column raises.
TField TQuery::FieldByName(const QString& name) const {
    if (!m_active) return TField();
    const int i = FieldIndex(name);
    if (i < 0) throw fieldNotFound(name);
    return TField(this, i);
}

int TQuery::columnOrRaise(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw fieldNotFound(name);
    return i;
}

namespace {

// What sum() makes of one text or blob value: the database's own reading of it as a number,
// a whole number or a floating one.
QVariant sumOfOne(const QString& databaseName, const char* p, int len, bool blob) {
    // Runs SELECT sum(?1) on the named database with the single value, so text is turned into a
    // number exactly as SQLite's sum() does it, at the cost of one statement per text or blob
    // cell.
    sqlite3* db = databaseOrRaise(databaseName)->handle();
    const QString text = QStringLiteral("SELECT sum(?1)");
    StatementGuard g{prepareOne(db, text, text)};
    if (blob) sqlite3_bind_blob(g.stmt, 1, p, len, SQLITE_TRANSIENT);
    else sqlite3_bind_text(g.stmt, 1, p, len, SQLITE_TRANSIENT);
    if (sqlite3_step(g.stmt) != SQLITE_ROW) statementError(db, text);
    // An integer result keeps ColumnSum on its exact path; anything else goes to the floating
    // total.
    if (sqlite3_column_type(g.stmt, 0) == SQLITE_INTEGER) return qint64(sqlite3_column_int64(g.stmt, 0));
    return sqlite3_column_double(g.stmt, 0);
}

} // namespace

// Empty QVariant for a closed query or a column of NULLs only; a qint64 when every value was whole
// and the exact sum did not overflow; otherwise a double. 1, 2 and 2.5 give 5.5 as a double; 1 and
// 2 give 3 as a qint64.
QVariant TQuery::ColumnSum(const QString& name) const {
    if (!m_active) return {};
    const int column = columnOrRaise(name);
    // As the database's sum() adds: every value into a floating total, and whole numbers into
    // an exact one as well, which is the result while no other kind of value has come.
    qint64 exact = 0;
    double total = 0.0;
    bool approximate = false;
    bool overflow = false;
    int count = 0;
    const auto addWhole = [&](qint64 v) {
        total += double(v);
        // Overflow of the exact sum is checked only while no float has come: INT64_MAX and 1
        // raise, but with 0.5 before them the result is the double total.
        if (!approximate && !overflow && __builtin_add_overflow(exact, v, &exact)) approximate = overflow = true;
    };
    const auto addFloat = [&](double v) {
        total += v;
        approximate = true;
    };
    for (int row = 0; row < m_rowCount; ++row) {
        const std::optional<Cell> c = cell(row, column);
        // cell() cannot be empty here: the query is active and row and column are in range.
        switch (c->type) {
            case SQLITE_INTEGER:
                addWhole(c->v.i);
                break;
            case SQLITE_FLOAT:
                addFloat(c->v.f);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const QVariant v = sumOfOne(DatabaseName, textOf(*c), int(c->v.s.len), c->type == SQLITE_BLOB);
                if (v.typeId() == QMetaType::LongLong) addWhole(v.toLongLong());
                else addFloat(v.toDouble());
                break;
            }
            default:
                continue; // an empty value is left out
        }
        ++count;
    }
    if (count == 0) return {};
    if (overflow)
        throw DatabaseError(QStringLiteral("Suma liczb z bazy danych jest zbyt duża, by ją policzyć."), QString(),
                            QStringLiteral("integer overflow"));
    if (approximate) return total;
    return exact;
}

// Counts distinct values in the rows held, with NULL adding one when it appears at all: 5, 5.0,
// '5', NULL and NULL give 3.
int TQuery::DistinctCount(const QString& name) const {
    if (!m_active) return 0;
    const int column = columnOrRaise(name);
    // Values compare as the database compares them: numbers by value (5 and 5.0 are one),
    // text and blobs by their bytes, numbers, text and blobs never equal to one another.
    bool empty = false;
    std::set<qint64> whole;
    std::set<double> floating;
    std::set<QByteArray> texts, blobs;
    for (int row = 0; row < m_rowCount; ++row) {
        const std::optional<Cell> c = cell(row, column);
        switch (c->type) {
            case SQLITE_INTEGER:
                whole.insert(c->v.i);
                break;
            case SQLITE_FLOAT:
                // A float with no fraction and magnitude under 9.2e18 joins the whole numbers, so
                // 5.0 and 5 collapse; the bound keeps the qint64 conversion in range.
                if (c->v.f == std::floor(c->v.f) && std::fabs(c->v.f) < 9.2e18) whole.insert(qint64(c->v.f));
                else floating.insert(c->v.f);
                break;
            case SQLITE_TEXT:
                texts.insert(QByteArray(textOf(*c), qsizetype(c->v.s.len)));
                break;
            case SQLITE_BLOB:
                blobs.insert(QByteArray(textOf(*c), qsizetype(c->v.s.len)));
                break;
            default:
                empty = true;
                break;
        }
    }
    return int(empty) + int(whole.size() + floating.size() + texts.size() + blobs.size());
}

// Finds a parameter by name with letter case ignored, or appends one with that name, so 'id' and
// 'ID' give the same parameter.
TParam& TQuery::ParamByName(const QString& name) {
    for (TParam& p : m_params) {
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return p;
    }
    m_params.emplace_back();
    m_params.back().Name = name;
    return m_params.back();
}

// Row r lives in block r / m_rowsPerBlock at slot r % m_rowsPerBlock: with 5242 rows per block,
// row 6000 is slot 758 of block 1. Returns nullopt for a closed query or a row or column out of
// range.
std::optional<TQuery::Cell> TQuery::cell(int row, int column) const {
    if (!m_active || row < 0 || row >= m_rowCount || column < 0 || column >= FieldCount()) return std::nullopt;
    const size_t nc = m_columns.size();
    const auto* types = reinterpret_cast<const unsigned char*>(m_cellBlocks[size_t(row / m_rowsPerBlock)].data) +
                        size_t(row % m_rowsPerBlock) * nc * kCellBytes;
    quint32 word;
    std::memcpy(&word, types + nc + size_t(column) * sizeof word, sizeof word);
    const auto at = [this](quint32 off) {
        return m_textBlocks[off >> kTextShift].data + (off & ((1u << kTextShift) - 1));
    };
    Cell c;
    switch (types[column]) {
        case SQLITE_INTEGER:
            c.type = SQLITE_INTEGER;
            // The word holds a signed 32-bit value, so the cast back restores negatives.
            c.v.i = qint32(word);
            break;
        case kStoredLargeInt:
            c.type = SQLITE_INTEGER;
            std::memcpy(&c.v.i, at(word), sizeof c.v.i);
            break;
        case SQLITE_FLOAT:
            c.type = SQLITE_FLOAT;
            std::memcpy(&c.v.f, at(word), sizeof c.v.f);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            c.type = types[column];
            std::memcpy(&c.v.s.len, at(word), sizeof c.v.s.len);
            // The offset skips the 4-byte length and stays inside the block, since the length and
            // its value were stored whole in one block; textOf thus points at the value's first
            // byte.
            c.v.s.off = word + quint32(sizeof c.v.s.len);
            break;
        case kStoredEmptyText:
            c.type = SQLITE_TEXT;
            break;
        case kStoredEmptyBlob:
            c.type = SQLITE_BLOB;
            break;
        default:
            c.type = SQLITE_NULL;
            break;
    }
    return c;
}

bool TQuery::cellIsNull(int row, int column) const {
    const std::optional<Cell> c = cell(row, column);
    return !c || c->type == SQLITE_NULL;
}

FieldKind TQuery::columnKind(int column) const {
    return column >= 0 && column < FieldCount() ? m_columns[size_t(column)].kind : FieldKind::Unknown;
}

QVariant TQuery::cellValue(int row, int column) const {
    const std::optional<Cell> c = cell(row, column);
    if (!c) return {};
    // kind is read only after cell() succeeded, which guarantees the column is in range.
    const FieldKind kind = m_columns[size_t(column)].kind;
    switch (c->type) {
        case SQLITE_INTEGER:
            // Integers become bool in YesNo columns and double in Float or Currency columns; other
            // kinds keep qint64.
            if (kind == FieldKind::YesNo) return c->v.i != 0;
            if (kind == FieldKind::Float || kind == FieldKind::Currency) return double(c->v.i);
            return c->v.i;
        case SQLITE_FLOAT:
            return c->v.f;
        case SQLITE_TEXT: {
            const char* p = textOf(*c);
            // Only Date and undeclared columns try a date reading, so a Text column holding
            // year-month-day text stays a QString.
            if (kind == FieldKind::Date || kind == FieldKind::Unknown) {
                const QDate d = isoDate(p, c->v.s.len);
                if (d.isValid()) return d;
            }
            return QString::fromUtf8(p, qsizetype(c->v.s.len));
        }
        case SQLITE_BLOB:
            return QByteArray(textOf(*c), qsizetype(c->v.s.len));
        default:
            return {};
    }
}

QString TQuery::cellText(int row, int column) const {
    const std::optional<Cell> c = cell(row, column);
    if (!c) return QString();
    const FieldKind kind = m_columns[size_t(column)].kind;
    switch (c->type) {
        case SQLITE_INTEGER:
            // YesNo gives 'True' or 'False' from integers, floats and text alike; integers in
            // Float and Currency columns go through FloatToStr, others print as plain whole
            // numbers.
            if (kind == FieldKind::YesNo) return c->v.i != 0 ? QStringLiteral("True") : QStringLiteral("False");
            if (kind == FieldKind::Float || kind == FieldKind::Currency) return FloatToStr(double(c->v.i));
            return QString::number(c->v.i);
        case SQLITE_FLOAT:
            if (kind == FieldKind::YesNo) return c->v.f != 0.0 ? QStringLiteral("True") : QStringLiteral("False");
            return FloatToStr(c->v.f);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* p = textOf(*c);
            // A date column, or an expression (max(DataPrzyjecia)) that gives a date, reads in
            // the process-wide short date format.
            if (kind == FieldKind::Date || kind == FieldKind::Unknown) {
                const QDate d = isoDate(p, c->v.s.len);
                if (d.isValid()) return DateToStr(d);
            }
            if (kind == FieldKind::YesNo)
                return textIsTrue(p, c->v.s.len) ? QStringLiteral("True") : QStringLiteral("False");
            // Blobs reach this line too and are read as UTF-8 text.
            return QString::fromUtf8(p, qsizetype(c->v.s.len));
        }
        default:
            return QString();
    }
}

// A float rounds to nearest, 2.5 giving 3 and -2.5 giving -3; infinities, NaN and magnitudes
// beyond 9.2e18 give 0, as do blobs and text that is no whole number, such as '12.5'.
qint64 TQuery::cellInt(int row, int column) const {
    const std::optional<Cell> c = cell(row, column);
    if (!c) return 0;
    switch (c->type) {
        case SQLITE_INTEGER:
            return c->v.i;
        case SQLITE_FLOAT:
            if (!std::isfinite(c->v.f) || std::fabs(c->v.f) > 9.2e18) return 0;
            return qRound64(c->v.f);
        case SQLITE_TEXT: {
            qint64 v = 0;
            return textToInt(textOf(*c), c->v.s.len, v) ? v : 0;
        }
        default:
            return 0;
    }
}

// Text is read by textToFloat, so '12,5' gives 12.5; blobs, NULL and text that is no number give
// 0.
double TQuery::cellFloat(int row, int column) const {
    const std::optional<Cell> c = cell(row, column);
    if (!c) return 0.0;
    switch (c->type) {
        case SQLITE_INTEGER:
            return double(c->v.i);
        case SQLITE_FLOAT:
            return c->v.f;
        case SQLITE_TEXT: {
            double v = 0;
            return textToFloat(textOf(*c), c->v.s.len, v) ? v : 0.0;
        }
        default:
            return 0.0;
    }
}

// ---- the statement runner --------------------------------------------------------------

TUpdateSQL::TUpdateSQL(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

// kind picks one of three statement slots, 0 to 2; the text is translated and run as
// TDatabase::Execute runs it, with no parameters bound, so any in it are NULL.
void TUpdateSQL::ExecSQL(int kind) {
    if (kind < 0 || kind > 2)
        throw DatabaseError(QStringLiteral("Nie ma polecenia bazy danych numer %1.\n").arg(kind) + programFault());
    runOnce(databaseOrRaise(DatabaseName), m_slots[kind].Text());
}

// ---- transactions ----------------------------------------------------------------------

TTransaction::TTransaction(const QString& databaseName) : TTransaction(databaseOrRaise(databaseName)) {}

// Begins an IMMEDIATE transaction, taking the write lock at once, unless the connection is already
// inside one; then this object is no owner and neither commits nor rolls back.
TTransaction::TTransaction(TDatabase* db) {
    if (!db || !db->handle())
        throw DatabaseError(QStringLiteral("Baza danych nie jest otwarta.\nZamknij program i uruchom go ponownie."));
    m_db = db->handle();
    // A TTransaction made inside another on the same database joins it, and only the outer Commit
    // writes.
    if (sqlite3_get_autocommit(m_db) == 0) return; // joins the transaction that is open already
    char* err = nullptr;
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(m_db);
        sqlite3_free(err);
        statementError(failureText(sqlite3_extended_errcode(m_db)), msg, QStringLiteral("BEGIN IMMEDIATE"));
    }
    m_owner = true;
}

// An owner never committed rolls back on destruction, as when an exception leaves its scope; the
// autocommit check skips this if SQLite already ended the transaction by itself.
TTransaction::~TTransaction() {
    if (m_owner && !m_done && sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TTransaction::Commit() {
    // Commit acts once; a later call does nothing, and a non-owner only marks itself done.
    if (m_done) return;
    m_done = true;
    if (!m_owner) return;
    char* err = nullptr;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(m_db);
        const QString text = failureText(sqlite3_extended_errcode(m_db));
        sqlite3_free(err);
        // After a failed COMMIT the transaction can still be open, as on SQLITE_BUSY, so it is
        // rolled back; the text and message were taken first because the ROLLBACK would replace
        // the connection's error.
        if (sqlite3_get_autocommit(m_db) == 0) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        statementError(text, msg, QStringLiteral("COMMIT"));
    }
}

} // namespace platform
