#pragma once
// The database layer: connections (TDatabase), queries (TQuery) that read their rows into
// memory when opened, the statement runner (TUpdateSQL), and the translation of the program's
// Jet-dialect statement text to SQLite. Dates are stored as ISO text ('YYYY-MM-DD'), yes/no as
// 0/1, amounts as REAL; a column's kind comes from its declared type in the schema
// (DATE, YESNO, CURRENCY, INTEGER, TEXT).
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The lines of a statement, set line by line.
class TStrings {
public:
    void Clear() { m_lines.clear(); }
    void Add(const QString& line) { m_lines.append(line); }
    int Count() const { return int(m_lines.size()); }
    const QString& operator[](int i) const { return m_lines[i]; }
    // The lines joined with line breaks.
    QString Text() const { return m_lines.join('\n'); }
    void SetText(const QString& text) { m_lines = text.split('\n'); }
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// The connection settings of the installation: $XDG_CONFIG_HOME/MorvenWare/aliases.ini (UTF-8,
// so any path the file system allows can be named; a file in Windows-1250 is still read), one
// section per alias with "Database" (the SQLite file) and "Password". TRAVENKO_ALIASES
// overrides the file.
QString aliasesFilePath();
struct AliasSettings {
    QString databaseFile;
    QString password;
    bool exists = false;
};
// A file that is there but cannot be read (its permissions, a folder in its place) raises
// DatabaseError naming it; a missing file holds no alias.
AliasSettings readAlias(const QString& alias);
void writeAlias(const QString& alias, const QString& databaseFile, const QString& password);

// Opens an SQLite file with the program's settings: no creation, WAL, synchronous=FULL, the
// Polish LIKE and collation "PL". Raises DatabaseError. (Also used by setup and the benchmark.)
// A file of another program (ownFile false) keeps its journal mode: only the settings of this
// connection are made, nothing that stays in the file.
sqlite3* openSqlite(const QString& file, bool create = false, bool ownFile = true);
// Registers the Polish case-insensitive LIKE and the collation "PL" on a connection.
void registerPolishText(sqlite3* db);
// Compares two UTF-8 texts in Polish order, letter case ignored first (the collation "PL").
int comparePolish(const char* a, int alen, const char* b, int blen);
// LIKE with % and _, case folded for all of Unicode (the SQL function like()).
bool likePolish(const char* text, int tlen, const char* pattern, int plen);

// Jet-dialect text to SQLite: the date literals #MON/DD/YYYY#, #MM/DD/YYYY# and #MM/YYYY#
// become ISO text literals; text inside '...' is never touched; other text passes unchanged.
// Raises DatabaseError (with the statement) for a literal it cannot read.
QString jetToSqlite(const QString& statement);

class TDatabase : public QObject {
    Q_OBJECT
public:
    explicit TDatabase(QObject* parent = nullptr);
    ~TDatabase() override;

    QString AliasName;
    QString DatabaseName;
    std::map<QString, QString> Params; // "PASSWORD"
    bool LoginPrompt = false;
    // The file belongs to another program (the ledger): it is opened as it is, without
    // changing its journal mode or any other setting kept in the file.
    bool OtherProgramsFile = false;

    // Opens the alias's file (never creating it). Raises DatabaseError when the alias is not
    // configured or the file is missing or cannot be opened.
    void Open();
    void Close();
    bool Connected() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }
    // Runs one statement that returns no rows. Raises DatabaseError.
    void Execute(const QString& jetStatement);

    // The open connection registered under a database name, or nullptr.
    static TDatabase* byName(const QString& databaseName);

private:
    sqlite3* m_db = nullptr;
};

enum class FieldKind { Unknown, Integer, Float, Currency, Text, Date, YesNo };

class TQuery;

// A field of the current row, by value. A field of a closed query or of an empty result reads
// as "", 0, 0.0 or false.
class TField {
public:
    TField() = default;
    TField(const TQuery* q, int column) : m_q(q), m_col(column) {}
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDate AsDateTime() const;
    QVariant Value() const;
    bool IsNull() const;
    QString FieldName() const;
    FieldKind Kind() const;

private:
    const TQuery* m_q = nullptr;
    int m_col = -1;
};

class TParam {
public:
    QString Name;
    QVariant Value; // int, qint64, double, bool, QString, QDate; invalid = NULL / not set
    bool Bound = false;
    void SetInteger(int v) {
        Value = v;
        Bound = true;
    }
    void SetString(const QString& v) {
        Value = v;
        Bound = true;
    }
    void SetFloat(double v) {
        Value = v;
        Bound = true;
    }
    void SetBoolean(bool v) {
        Value = v;
        Bound = true;
    }
    void SetDate(const QDate& v) {
        Value = v;
        Bound = true;
    }
    void Clear() {
        Value = QVariant();
        Bound = false;
    }
};

class TQuery : public QObject {
    Q_OBJECT
public:
    explicit TQuery(QObject* parent = nullptr, const QString& name = QString());
    ~TQuery() override;

    QString DatabaseName = QStringLiteral("RepertoriumDB");
    TStrings SQL;
    // Named parameters (":Name" in the text) that are not set take the value of the field of
    // the same name in the current row of Master, as a detail query of a data source does.
    QPointer<TQuery> Master;

    void Open(); // runs the statement and reads every row; raises DatabaseError
    void Close();
    void ExecSQL(); // runs a statement that returns no rows
    bool Active() const { return m_active; }
    void Refresh(); // close and open again, keeping the current row number when possible

    void First();
    void Next();
    void Prior();
    void Last();
    void MoveBy(int delta);
    void SetRecNo(int row);             // 0-based row; clamps
    int RecNo() const { return m_row; } // 0-based; -1 when empty or closed
    // Walks the rows from the first to the last, calling `visit` with each row current (read
    // it through FieldByName as usual; the argument is the row's 0-based number). The steps of
    // the walk do not signal currentChanged: when the walk has moved the current row, it is
    // signalled once at the end, for the row the walk stopped on (the last row, or the row
    // where `visit` raised), so that whatever follows the current row ends as a walk that
    // moved row by row would leave it, without redoing its work for every row. An exception
    // from `visit` ends the walk and passes on.
    void ForEachRow(const std::function<void(int row)>& visit);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;

    int FieldCount() const { return int(m_columns.size()); }
    QString FieldNameAt(int column) const;
    int FieldIndex(const QString& name) const; // letter case ignored; -1 when none
    // A field of the current row. On an open query a name that is not a field raises
    // DatabaseError ("Field 'X' not found"); on a closed query it reads as empty.
    TField FieldByName(const QString& name) const;
    TField Fields(int column) const { return TField(this, column); }

    // The parameter of that name (letter case ignored), created when new. Set parameters keep
    // their values across Open until cleared.
    TParam& ParamByName(const QString& name);
    void ClearParams() { m_params.clear(); }

    // Figures over the rows read, as SQL would give them over the same rows, without
    // running the statement again. ColumnSum: sum() of the column (invalid when no row has a
    // value; a whole number while every value is one; a floating value otherwise).
    // DistinctCount: the number of distinct values of the column, an empty one counting as
    // one value. The column is named as for FieldByName (raising the same error).
    QVariant ColumnSum(const QString& name) const;
    int DistinctCount(const QString& name) const;

    // Cell access for grids and fields.
    bool cellIsNull(int row, int column) const;
    QVariant cellValue(int row, int column) const;
    QString cellText(int row, int column) const; // as AsString would read it
    qint64 cellInt(int row, int column) const;
    double cellFloat(int row, int column) const;
    FieldKind columnKind(int column) const;

signals:
    void opened();
    void closed();
    // The current row moved (also after opening).
    void currentChanged(int row);

private:
    friend class TField;
    struct Column {
        QString name;
        QString lowerName;
        FieldKind kind = FieldKind::Unknown;
    };
    // A cell as read: its storage class and value (the offset and length of text and blob
    // bytes in the text blocks).
    struct Cell {
        unsigned char type = 0; // SQLite storage class: 1 int, 2 float, 3 text, 4 blob, 5 null
        union {
            qint64 i;
            double f;
            struct {
                quint32 off, len;
            } s;
        } v{};
    };
    void readRows(struct sqlite3_stmt* stmt);
    std::optional<Cell> cell(int row, int column) const; // none outside the rows read
    void setRow(int row);
    void openAt(int wantedRow); // opens with the current row at wantedRow (clamped)
    struct sqlite3_stmt* prepare(TDatabase* db, const QString& text, bool forRows);

    int columnOrRaise(const QString& name) const;

    bool m_active = false;
    int m_row = -1;
    bool m_quietMoves = false; // during ForEachRow: moves are not signalled
    bool m_movedQuietly = false;
    bool m_eof = true;
    bool m_bof = true;
    std::vector<Column> m_columns;
    // The result is kept in blocks of memory that are written once and never moved, so that
    // reading a large result copies nothing as it grows; blocks of the standard size go back
    // to a small shared pool on Close and serve the next Open without new page faults.
    // Cells: row-major, m_rowsPerBlock rows a block; a row is its cells' storage bytes (one
    // each) followed by their 32-bit words: a whole number that fits, or the offset of the
    // value in the text blocks (a larger whole number or a floating one as its 8 bytes, text
    // and blobs as their 32-bit length and bytes). Text and blob bytes: an offset is
    // the block number << kTextShift | the position in the block; a value larger than a
    // block has a block of its own.
    static constexpr int kTextShift = 18;
    struct Block {
        char* data;
        size_t size;
    };
    unsigned char* newRow(int columns);
    // Stores len bytes (after their length when withLength) and gives their offset.
    quint32 storeText(const char* p, size_t len, bool withLength);
    const char* textOf(const Cell& c) const;
    void clearRows();
    std::vector<Block> m_cellBlocks;
    std::vector<Block> m_textBlocks;
    int m_rowsPerBlock = 1;
    size_t m_textFill = 0; // bytes used of the last text block
    int m_rowCount = 0;
    std::deque<TParam> m_params; // a deque: ParamByName's references stay valid
};

// The statement runner: three statement slots (0 UPDATE, 1 INSERT, 2 DELETE) and the database
// the next statement runs on. A statement succeeds whatever number of rows it affects.
class TUpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit TUpdateSQL(QObject* parent = nullptr, const QString& name = QString());
    QString DatabaseName = QStringLiteral("RepertoriumDB");
    TStrings& Slot(int kind) { return m_slots[kind]; }
    TStrings& ModifySQL() { return m_slots[0]; }
    TStrings& InsertSQL() { return m_slots[1]; }
    TStrings& DeleteSQL() { return m_slots[2]; }
    // Runs the slot's statement on the database named at this moment. Raises DatabaseError.
    void ExecSQL(int kind);

private:
    TStrings m_slots[3];
};

// One transaction on a connection, for the writes of one command that belong together:
// BEGIN IMMEDIATE when constructed, COMMIT on Commit(), ROLLBACK when the scope is left
// without Commit() (an exception passing through, or an early return). A transaction made
// while the connection already has one open joins it: only the outermost one commits or rolls
// back, so a shared procedure may open its own scope and still be part of its caller's.
// Statements run outside any transaction commit each on its own, as before.
class TTransaction {
public:
    explicit TTransaction(const QString& databaseName = QStringLiteral("RepertoriumDB"));
    explicit TTransaction(TDatabase* db);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    // Commits the outermost transaction (a joined one only marks itself done). Raises
    // DatabaseError when the commit fails; the transaction is then rolled back.
    void Commit();
    // True when this scope began the transaction (it was not joined to an open one).
    bool Outermost() const { return m_owner; }

private:
    sqlite3* m_db = nullptr;
    bool m_owner = false;
    bool m_done = false;
};

} // namespace platform
