// Polish text for SQLite: the collation "PL" and a LIKE that folds letter case for all of
// Unicode.
//
// Collation. Every code point maps to one key of three levels:
//   primary   the letter without case and accent, in Polish alphabet order: the Polish letters
//             ą ć ę ł ń ó ś ź ż are letters of their own right after their base letter (Ł after
//             L, not after Z); other accented letters share the primary key of the letter they
//             decompose to;
//   secondary the accent of such a letter (0 for none);
//   tertiary  letter case (0 lower, 1 upper or title).
// Texts compare by their primary keys, then by their accents, then by letter case, and at last
// by their bytes (code point order), which makes the order total and consistent. Since every
// code point gives exactly one key, one pass over both texts decides all levels.
#include "platform/Database.h"
#include "platform/Errors.h"

#include <sqlite3.h>
#include <QChar>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Key {
    quint32 primary = 0;
    quint16 secondary = 0;
    quint8 tertiary = 0;
};

// Primary keys are code point * 4; the Polish letters take the free slots after their base.
quint32 polishPrimary(char32_t folded) {
    switch (folded) {
        case U'ą':
            return U'a' * 4 + 1;
        case U'ć':
            return U'c' * 4 + 1;
        case U'ę':
            return U'e' * 4 + 1;
        case U'ł':
            return U'l' * 4 + 1;
        case U'ń':
            return U'n' * 4 + 1;
        case U'ó':
            return U'o' * 4 + 1;
        case U'ś':
            return U's' * 4 + 1;
        case U'ź':
            return U'z' * 4 + 1;
        case U'ż':
            return U'z' * 4 + 2;
        default:
            return 0;
    }
}

Key computeKey(char32_t c) {
    Key k;
    char32_t base = QChar::toCaseFolded(c);
    k.tertiary = base != c ? 1 : 0;
    // Canonical decomposition down to the base letter; the first accent met is the secondary
    // key. A Polish letter met on the way stops the walk.
    for (int depth = 0; depth < 8; ++depth) {
        if (quint32 p = polishPrimary(base)) {
            k.primary = p;
            return k;
        }
        if (QChar::decompositionTag(base) != QChar::Canonical) break;
        const QString d = QChar::decomposition(base);
        if (d.isEmpty()) break;
        const char32_t first = d.at(0).isHighSurrogate() && d.size() > 1 ? QChar::surrogateToUcs4(d.at(0), d.at(1))
                                                                         : char32_t(d.at(0).unicode());
        if (k.secondary == 0) k.secondary = d.size() > 1 ? d.back().unicode() : 1;
        base = QChar::toCaseFolded(first);
    }
    k.primary = quint32(base) * 4;
    return k;
}

struct Tables {
    std::vector<Key> keys;      // the BMP
    std::vector<char16_t> fold; // simple case folding of the BMP
    Tables() : keys(0x10000), fold(0x10000) {
        for (char32_t c = 0; c < 0x10000; ++c) {
            keys[c] = computeKey(c);
            const char32_t f = QChar::toCaseFolded(c);
            fold[c] = f < 0x10000 ? char16_t(f) : char16_t(c);
        }
    }
};

const Tables& tables() {
    static const Tables t; // built on first use, thread-safe
    return t;
}

// One code point of UTF-8; an invalid byte reads as U+FFFD and is skipped alone.
inline char32_t decodeUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p++;
    if (b < 0x80) return b;
    int extra;
    char32_t c;
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        c = b & 0x07;
    } else return 0xFFFD;
    if (end - p < extra) return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return c;
}

inline Key keyOf(const Tables& t, const unsigned char*& p, const unsigned char* end) {
    if (*p < 0x80) return t.keys[*p++];
    const char32_t c = decodeUtf8(p, end);
    return c < 0x10000 ? t.keys[c] : computeKey(c);
}

inline char32_t foldOf(const Tables& t, char32_t c) {
    return c < 0x10000 ? char32_t(t.fold[c]) : QChar::toCaseFolded(c);
}

// ---- LIKE ------------------------------------------------------------------------------

struct PatternItem {
    enum Kind : unsigned char { Literal, One, Any } kind;
    char32_t c; // folded, for Literal
};

struct Pattern {
    std::vector<PatternItem> items;
    char32_t escape = 0; // 0: none
};

Pattern compilePattern(const unsigned char* p, const unsigned char* end, char32_t escape) {
    const Tables& t = tables();
    Pattern pat;
    pat.escape = escape;
    pat.items.reserve(size_t(end - p));
    while (p < end) {
        char32_t c = decodeUtf8(p, end);
        if (escape && c == escape && p < end) {
            pat.items.push_back({PatternItem::Literal, foldOf(t, decodeUtf8(p, end))});
        } else if (c == U'%') {
            if (pat.items.empty() || pat.items.back().kind != PatternItem::Any)
                pat.items.push_back({PatternItem::Any, 0});
        } else if (c == U'_') {
            pat.items.push_back({PatternItem::One, 0});
        } else {
            pat.items.push_back({PatternItem::Literal, foldOf(t, c)});
        }
    }
    return pat;
}

// Wildcard matching with backtracking to the last %; `text` already folded.
template <class Ch, class Fold>
bool matchItems(const std::vector<PatternItem>& pat, const Ch* text, size_t n, Fold fold) {
    const size_t m = pat.size();
    size_t i = 0, j = 0;
    size_t starJ = size_t(-1), starI = 0;
    while (i < n) {
        if (j < m && pat[j].kind == PatternItem::Any) {
            starJ = j++;
            starI = i;
        } else if (j < m && (pat[j].kind == PatternItem::One || pat[j].c == fold(text[i]))) {
            ++i;
            ++j;
        } else if (starJ != size_t(-1)) {
            j = starJ + 1;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (j < m && pat[j].kind == PatternItem::Any) ++j;
    return j == m;
}

inline char32_t asciiFold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? char32_t(c + 32) : char32_t(c); }

bool matchPattern(const Pattern& pat, const unsigned char* text, size_t tlen) {
    bool ascii = true;
    for (size_t i = 0; i < tlen; ++i) {
        if (text[i] >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return matchItems(pat.items, text, tlen, asciiFold);

    const Tables& t = tables();
    thread_local std::vector<char32_t> folded;
    folded.clear();
    const unsigned char* p = text;
    const unsigned char* end = text + tlen;
    while (p < end) folded.push_back(foldOf(t, decodeUtf8(p, end)));
    return matchItems(pat.items, folded.data(), folded.size(), [](char32_t c) { return c; });
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // like(pattern, text [, escape]) is "text LIKE pattern [ESCAPE escape]".
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return; // NULL
    }
    char32_t escape = 0;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(argv[2]);
        const int elen = sqlite3_value_bytes(argv[2]);
        const unsigned char* ep = e;
        if (elen > 0) escape = decodeUtf8(ep, e + elen);
        if (elen == 0 || ep != e + elen) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    const auto* text = sqlite3_value_text(argv[1]);
    const int tlen = sqlite3_value_bytes(argv[1]);

    auto* cached = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
    if (cached && cached->escape == escape) {
        sqlite3_result_int(ctx, matchPattern(*cached, text, size_t(tlen)) ? 1 : 0);
        return;
    }
    const auto* ptext = sqlite3_value_text(argv[0]);
    const int plen = sqlite3_value_bytes(argv[0]);
    auto pat = std::make_unique<Pattern>(compilePattern(ptext, ptext + plen, escape));
    sqlite3_result_int(ctx, matchPattern(*pat, text, size_t(tlen)) ? 1 : 0);
    // SQLite may drop the pattern at once; it is not used after this call.
    sqlite3_set_auxdata(ctx, 0, pat.release(), [](void* p) { delete static_cast<Pattern*>(p); });
}

int collatePolish(void*, int alen, const void* a, int blen, const void* b) {
    return comparePolish(static_cast<const char*>(a), alen, static_cast<const char*>(b), blen);
}

} // namespace

int comparePolish(const char* a, int alen, const char* b, int blen) {
    const Tables& t = tables();
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const auto* ea = pa + alen;
    const auto* eb = pb + blen;
    int secondary = 0;
    int tertiary = 0;
    while (pa < ea && pb < eb) {
        if (*pa == *pb && *pa < 0x80) { // the same ASCII character: the same key
            ++pa;
            ++pb;
            continue;
        }
        const Key ka = keyOf(t, pa, ea);
        const Key kb = keyOf(t, pb, eb);
        if (ka.primary != kb.primary) return ka.primary < kb.primary ? -1 : 1;
        if (secondary == 0 && ka.secondary != kb.secondary) secondary = ka.secondary < kb.secondary ? -1 : 1;
        if (tertiary == 0 && ka.tertiary != kb.tertiary) tertiary = ka.tertiary < kb.tertiary ? -1 : 1;
    }
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    if (secondary) return secondary;
    if (tertiary) return tertiary;
    const int common = alen < blen ? alen : blen;
    if (const int r = std::memcmp(a, b, size_t(common))) return r < 0 ? -1 : 1;
    return alen == blen ? 0 : (alen < blen ? -1 : 1);
}

bool likePolish(const char* text, int tlen, const char* pattern, int plen) {
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    const Pattern pat = compilePattern(p, p + plen, 0);
    return matchPattern(pat, reinterpret_cast<const unsigned char*>(text), size_t(tlen));
}

void registerPolishText(sqlite3* db) {
    tables(); // build the tables before the first statement needs them
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_collation_v2(db, "PL", SQLITE_UTF8, nullptr, collatePolish, nullptr);
    if (rc != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Nie można przygotować porównywania polskich tekstów w bazie danych.\n"
                                           "Zamknij program i uruchom go ponownie."),
                            QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace platform
