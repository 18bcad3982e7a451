// Translation of the program's Jet-dialect statement text to SQLite.
//
// The program writes its statements the way Jet reads them. SQLite already accepts nearly all
// of it (LEFT JOINs in parentheses, LIKE, true/false, count(*), distinct, GROUP BY, named
// parameters); what it does not know are the date literals between '#', which become ISO text
// literals, the form in which the database stores dates:
//   #MAR/05/2007#  #03/05/2007#  -> '2007-03-05'      (month first, as Jet reads it)
//   #03/2007#                    -> '2007-03-01'      (the first day of the month)
// The walk skips string literals ('...', with '' inside) and quoted identifiers ("..." and
// [...]), so text the user typed reaches the database unchanged.
#include "platform/Database.h"
#include "platform/Errors.h"

namespace platform {
namespace {

bool readNumber(const QString& s, int digitsMin, int digitsMax, int& out) {
    if (s.size() < digitsMin || s.size() > digitsMax) return false;
    out = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9') return false;
        out = out * 10 + (c.unicode() - u'0');
    }
    return true;
}

int monthByName(const QString& s) {
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int i = 0; i < 12; ++i) {
        if (s.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) return i + 1;
    }
    return 0;
}

// The text between the two '#'; an invalid QDate when it is no date literal we know.
QDate readDateLiteral(const QString& body) {
    const QStringList parts = body.split(u'/');
    int month = 0, day = 1, year = 0;
    if (parts.size() == 3) {
        month = monthByName(parts[0]);
        if (month == 0 && !readNumber(parts[0], 1, 2, month)) return {};
        if (!readNumber(parts[1], 1, 2, day) || !readNumber(parts[2], 4, 4, year)) return {};
    } else if (parts.size() == 2) {
        if (!readNumber(parts[0], 1, 2, month) || !readNumber(parts[1], 4, 4, year)) return {};
    } else {
        return {};
    }
    return QDate(year, month, day); // invalid for 02/30/2007 and the like
}

// The index just past the closing quote (or the end of the text when it is missing).
qsizetype skipQuoted(const QString& s, qsizetype i, QChar close, bool doubling) {
    const qsizetype n = s.size();
    for (qsizetype j = i + 1; j < n; ++j) {
        if (s[j] == close) {
            if (doubling && j + 1 < n && s[j + 1] == close) {
                ++j;
                continue;
            }
            return j + 1;
        }
    }
    return n;
}

[[noreturn]] void cannotTranslate(const QString& literal, const QString& statement) {
    throw DatabaseError(QStringLiteral("Nieprawidłowa data %1 w poleceniu bazy danych.\n"
                                       "Sprawdź wpisane daty i powtórz polecenie.")
                            .arg(literal),
                        QString(), statement);
}

} // namespace

QString jetToSqlite(const QString& statement) {
    if (!statement.contains(u'#')) return statement;

    QString out;
    out.reserve(statement.size() + 8);
    const qsizetype n = statement.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = statement[i];
        qsizetype next = i + 1;
        if (c == u'\'') {
            next = skipQuoted(statement, i, u'\'', true);
        } else if (c == u'"') {
            next = skipQuoted(statement, i, u'"', true);
        } else if (c == u'[') {
            next = skipQuoted(statement, i, u']', false);
        } else if (c == u'#') {
            const qsizetype close = statement.indexOf(u'#', i + 1);
            if (close < 0) cannotTranslate(statement.mid(i, 12), statement);
            const QDate date = readDateLiteral(statement.mid(i + 1, close - i - 1));
            if (!date.isValid()) cannotTranslate(statement.mid(i, close - i + 1), statement);
            out += u'\'';
            out += date.toString(u"yyyy-MM-dd");
            out += u'\'';
            i = close + 1;
            continue;
        }
        out += QStringView(statement).mid(i, next - i);
        i = next;
    }
    return out;
}

} // namespace platform
