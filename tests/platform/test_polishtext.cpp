// The Polish collation "PL" and the case-folding LIKE.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QStringList>
#include <algorithm>
#include <random>

#include "platform/Database.h"

namespace {

// Passes explicit byte lengths so comparePolish need not look for a NUL; the tests below use only
// the sign of its result.
int cmp(const std::string& a, const std::string& b) {
    return platform::comparePolish(a.data(), int(a.size()), b.data(), int(b.size()));
}

// Maps any int to -1, 0 or 1: for v = 7, 1 - 0 = 1; for v = -3, 0 - 1 = -1.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(PolishCollation, SortsNamesInPolishOrder) {
    // Already in the wanted order: each Polish letter with a diacritic follows its base letter (Ł
    // after L, before M), and Cz or Sz sort as C then z, so Czajka precedes Ćwik.
    const std::vector<std::string> expected = {
        "Ala",     "alarm",  "Ąsik",  "Bąk",      "Cebula", "Czajka", "Ćwik",    "Ewa",
        "Ęk",      "Lublin", "Lwów",  "Łabędź",   "Łódź",   "Mława",  "Nowak",   "Ńk",
        "Ozorków", "Óbuda",  "Sopot", "Szczecin", "Śrem",   "Zabrze", "Źrebiec", "Żywiec",
    };
    std::vector<std::string> names = expected;
    // Seed 7 gives the same shuffles on every run, so a failure can be replayed.
    std::mt19937 random(7);
    // Five shuffles, so a comparator that only keeps one starting order intact is still caught.
    for (int round = 0; round < 5; ++round) {
        std::shuffle(names.begin(), names.end(), random);
        // std::sort needs a strict weak ordering; cmp(a, b) < 0 must supply one or the result can
        // be any order.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return cmp(a, b) < 0; });
        EXPECT_EQ(names, expected);
    }
}

TEST(PolishCollation, PairsCompareByLetterThenAccentThenCase) {
    struct Pair {
        const char* a;
        const char* b;
        int expected;
    };
    // One pair and its reason to a line.
    // clang-format off
    const Pair pairs[] = {
        {"ąa", "Ąb", -1},          // case is no letter: a < b decides
        {"Ąa", "ąb", -1},
        {"ą", "Ą", -1},            // equal letters: lower case first
        {"ŁÓDŹ", "łódź", 1},
        {"Ł", "L", 1},             // Ł after L ...
        {"Ł", "M", -1},            // ... and not after Z
        {"Ł", "Z", -1},
        {"Ż", "Ź", 1},
        {"Ź", "Z", 1},
        {"e", "é", -1},            // other accents sort with their letter ...
        {"é", "f", -1},
        {"éa", "eb", -1},          // ... after the letters have decided
        {"Müller", "Mulder", 1},
        {"Ä", "b", -1},
        {"яa", "Яb", -1},          // letter case of other alphabets too
        {"Я", "я", 1},
        {"abc", "abc", 0},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"Kowalski", "KOWALSKI", -1},
        {"1", "a", -1},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        // Each pair is checked both ways: the reversed call must give the opposite sign, and a
        // pair that is 0 stays 0.
        SCOPED_TRACE(std::string(p.a) + " / " + p.b);
        EXPECT_EQ(sign(cmp(p.a, p.b)), p.expected);
        EXPECT_EQ(sign(cmp(p.b, p.a)), -p.expected);
    }
}

// Checks every pair and triple of the strings below, 42^3 = 74088 triples: antisymmetry, equality
// only for identical bytes, and transitivity.
TEST(PolishCollation, IsATotalOrder) {
    // Raw bytes, a letter outside the Basic Multilingual Plane and title-case digraphs sit beside
    // plain letters, so the order must stay total even where folding is unusual.
    const std::vector<std::string> s = {
        "",          "a", "A",    "á",    "Á",     "ą", "Ą", "ab", "aB", "Ab", "áb", "ąb", "b", "l",
        "L",         "ł", "Ł",    "m",    "o",     "ó", "ö", "Ó",  "Ö",  "z",  "ź",  "ż",  "Ż", "zz",
        "e\xCC\x81", "é", "\xFF", "\xC3", "a\xFF", "𝒜", "ß", "SS", "ǅ",  "ǆ",  "Ǆ",  "1",  "-", " ",
    };
    for (const auto& a : s) {
        for (const auto& b : s) {
            const int ab = sign(cmp(a, b));
            ASSERT_EQ(ab, -sign(cmp(b, a))) << a << " / " << b;
            // Zero only for byte-identical strings: strings that fold alike, such as "a" and "A",
            // must still be ordered.
            ASSERT_EQ(ab == 0, a == b) << a << " / " << b;
            for (const auto& c : s) {
                // Transitivity is checked only where its premise holds: a <= b and b <= c must
                // give a <= c.
                if (ab <= 0 && cmp(b, c) <= 0) {
                    ASSERT_LE(cmp(a, c), 0) << a << " / " << b << " / " << c;
                }
            }
        }
    }
}

// Text and pattern are both case-folded; % matches any run of characters, none included, and _
// exactly one character.
TEST(PolishLike, MatchesWithFoldedCase) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"Żółkiewski", "żół%", true},
        {"KOWALSKI", "kowal%", true},
        {"Kowalski", "%SKI", true},
        {"Kowalski", "K_walski", true},
        {"Kowalski", "K_alski", false},
        {"Kowalski", "Kowal", false},
        {"ŁÓDŹ", "łódź", true},
        {"Łódź", "Lodz", false}, // accents are letters
        {"Łódź", "_ód_", true},  // _ is one letter, not one byte
        {"Ωmega", "ωMEGA", true},
        {"", "%", true},
        {"", "_", false},
        {"a", "", false},
        {"abc", "a%%c", true},
        {"mississippi", "%iss%ppi", true},
        {"mississippi", "%iss%pp", false},
        {"ul. Piękna 5/7", "ul. piękna%", true},
        {"Jan O'Brien", "%o'b%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        // Lengths are in bytes, yet "_ód_" matches "Łódź" only because _ takes each two-byte
        // letter as one.
        EXPECT_EQ(platform::likePolish(c.text, int(strlen(c.text)), c.pattern, int(strlen(c.pattern))), c.match);
    }
}

// Each test gets a fresh in-memory database with the collation and LIKE registered, so nothing
// carries over between tests.
class PolishSql : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        // Registration comes before any statement, since SQL naming COLLATE PL or using LIKE is
        // prepared against this connection.
        platform::registerPolishText(db);
    }
    void TearDown() override { sqlite3_close(db); }

    // The single value of a statement as text; "NULL" for NULL.
    std::string value(const char* sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // "?" stands for a statement that gave no row, so that case differs from both a value and
        // "NULL".
        std::string out = "?";
        if (sqlite3_step(st) == SQLITE_ROW) {
            out = sqlite3_column_type(st, 0) == SQLITE_NULL ? "NULL"
                                                            : reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        return out;
    }
    std::vector<std::string> column(const char* sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        std::vector<std::string> out;
        while (sqlite3_step(st) == SQLITE_ROW) out.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    sqlite3* db = nullptr;
};

// SQLite's built-in LIKE folds only ASCII letters, so these results show that the registered LIKE
// replaced it.
TEST_F(PolishSql, LikeOperatorIsOurs) {
    EXPECT_EQ(value("SELECT 'Żółkiewski' LIKE 'żół%'"), "1");
    EXPECT_EQ(value("SELECT 'ĄBC' like 'ąb_'"), "1");
    EXPECT_EQ(value("SELECT 'abc' NOT LIKE 'ABC'"), "0");
    // NULL on either side gives NULL, as SQL's three-valued logic requires.
    EXPECT_EQ(value("SELECT NULL LIKE 'a'"), "NULL");
    EXPECT_EQ(value("SELECT 'a' LIKE NULL"), "NULL");
    // ESCAPE '!' makes !% a literal percent sign, so 'axb' no longer matches.
    EXPECT_EQ(value("SELECT 'a%b' LIKE 'a!%b' ESCAPE '!'"), "1");
    EXPECT_EQ(value("SELECT 'axb' LIKE 'a!%b' ESCAPE '!'"), "0");
}

TEST_F(PolishSql, LikeOverRowsAndCollationInOrderBy) {
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE K(N TEXT COLLATE PL);"
                           "INSERT INTO K VALUES('Zabrze'),('Łódź'),('lublin'),('Żywiec'),"
                           "('Ćwik'),('Czajka'),('ŁOWICZ'),('Lublin'),('kowalski'),('KOWALSKA');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // ORDER BY uses the column's PL collation: at equal letters lower case comes first, so
    // "lublin" precedes "Lublin", while KOWALSKA precedes kowalski because a < i decides first.
    EXPECT_EQ(column("SELECT N FROM K ORDER BY N"),
              (std::vector<std::string>{"Czajka", "Ćwik", "KOWALSKA", "kowalski", "lublin", "Lublin", "ŁOWICZ", "Łódź",
                                        "Zabrze", "Żywiec"}));
    // The pattern is compiled once and kept between rows: every row is still tested.
    EXPECT_EQ(column("SELECT N FROM K WHERE N LIKE 'ł%' ORDER BY N"), (std::vector<std::string>{"ŁOWICZ", "Łódź"}));
    // _ takes one letter, so both kowalski and KOWALSKA match.
    EXPECT_EQ(value("SELECT count(*) FROM K WHERE N LIKE 'kowalsk_'"), "2");
    // max() uses the column's collation too, so Żywiec, whose Ż is the last letter, is the
    // largest.
    EXPECT_EQ(value("SELECT max(N) FROM K"), "Żywiec");
}

} // namespace
