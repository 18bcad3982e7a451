/*
 * Generates a deterministic, realistic register into an existing SQLite database. Fixed Polish
 * word tables feed one seeded Mersenne Twister that draws clients, orders and entries, and all
 * rows go in inside a single transaction through a small Db wrapper that turns SQLite failures
 * into exceptions. The dictionaries come first, since entries refer to category and language ids
 * by position, then clients, then orders year by year. Every value is drawn in a fixed order, so
 * the same seed and standard library reproduce the same rows, and moving any draw shifts every
 * value after it.
 */
#include "bench/RegisterGenerator.h"

#include <sqlite3.h>
#include <QDate>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include "platform/Database.h"

namespace bench {

namespace {

// First names for men (kImionaM) and women (kImionaK); women's first names are paired with
// feminine() surnames.
const char* const kImionaM[] = {"Stanisław", "Łukasz",   "Paweł",      "Michał",   "Grzegorz",  "Andrzej",
                                "Jerzy",     "Józef",    "Kazimierz",  "Wojciech", "Zbigniew",  "Maciej",
                                "Jarosław",  "Mirosław", "Bartłomiej", "Tomasz",   "Krzysztof", "Piotr"};
const char* const kImionaK[] = {"Małgorzata", "Agnieszka", "Elżbieta", "Katarzyna", "Joanna", "Bożena",
                                "Grażyna",    "Jadwiga",   "Żaneta",   "Urszula",   "Dorota", "Halina",
                                "Łucja",      "Zofia",     "Anna",     "Beata",     "Ewa",    "Iwona"};
// Surnames in their masculine form; those ending in -ski/-cki/-dzki take -ska/-cka/-dzka.
const char* const kNazwiska[] = {"Nowak",       "Kowalski",    "Wiśniewski", "Wójcik",     "Kowalczyk",   "Kamiński",
                                 "Lewandowski", "Zieliński",   "Szymański",  "Woźniak",    "Dąbrowski",   "Kozłowski",
                                 "Jankowski",   "Mazur",       "Krawczyk",   "Piotrowski", "Grabowski",   "Nowakowski",
                                 "Pawłowski",   "Michalski",   "Król",       "Wieczorek",  "Jabłoński",   "Wróbel",
                                 "Nowicki",     "Majewski",    "Olszewski",  "Stępień",    "Jaworski",    "Malinowski",
                                 "Górski",      "Rutkowski",   "Sikora",     "Baran",      "Duda",        "Szewczyk",
                                 "Tomaszewski", "Pietrzak",    "Żółkiewski", "Ślusarczyk", "Łukaszewicz", "Kaczmarek",
                                 "Zając",       "Chmielewski", "Czerwiński", "Sobczak",    "Kołodziej",   "Żak",
                                 "Gałązka",     "Bąk"};
// A firm name is built as kFirmy plus a quoted kFirmyNazwy plus kFormy, for example Hurtownia
// "Wisła" S.A.
const char* const kFirmy[] = {"Przedsiębiorstwo Handlowe",
                              "Biuro Rachunkowe",
                              "Kancelaria Notarialna",
                              "Kancelaria Adwokacka",
                              "Zakład Usługowy",
                              "Spółdzielnia Mieszkaniowa",
                              "Hurtownia",
                              "Przychodnia",
                              "Fundacja",
                              "Agencja Pośrednictwa"};
const char* const kFirmyNazwy[] = {"Gęśla",  "Źródło", "Łąka",     "Żuraw", "Świt",  "Polmex", "Orzeł",
                                   "Bałtyk", "Tatry",  "Mazowsze", "Wisła", "Sokół", "Jaśmin"};
const char* const kFormy[] = {"sp. z o.o.", "S.A.", "s.c.", "sp.j."};
// Each row holds a city, its voivodeship and a postcode prefix; three random digits are appended
// to the prefix, giving for example 30-482.
const char* const kMiasta[][3] = {{"Warszawa", "mazowieckie", "00-"},
                                  {"Kraków", "małopolskie", "30-"},
                                  {"Łódź", "łódzkie", "90-"},
                                  {"Wrocław", "dolnośląskie", "50-"},
                                  {"Poznań", "wielkopolskie", "60-"},
                                  {"Gdańsk", "pomorskie", "80-"},
                                  {"Szczecin", "zachodniopomorskie", "70-"},
                                  {"Bydgoszcz", "kujawsko-pomorskie", "85-"},
                                  {"Lublin", "lubelskie", "20-"},
                                  {"Białystok", "podlaskie", "15-"},
                                  {"Katowice", "śląskie", "40-"},
                                  {"Gdynia", "pomorskie", "81-"},
                                  {"Częstochowa", "śląskie", "42-"},
                                  {"Radom", "mazowieckie", "26-"},
                                  {"Toruń", "kujawsko-pomorskie", "87-"},
                                  {"Kielce", "świętokrzyskie", "25-"},
                                  {"Rzeszów", "podkarpackie", "35-"},
                                  {"Olsztyn", "warmińsko-mazurskie", "10-"},
                                  {"Zielona Góra", "lubuskie", "65-"},
                                  {"Opole", "opolskie", "45-"},
                                  {"Świnoujście", "zachodniopomorskie", "72-"},
                                  {"Żyrardów", "mazowieckie", "96-"}};
const char* const kUlice[] = {"Marszałkowska", "Piotrkowska", "Długa",       "Krótka",      "Świętojańska",
                              "Grunwaldzka",   "Mickiewicza", "Słowackiego", "Żeromskiego", "Kościuszki",
                              "Jagiellońska",  "Łąkowa",      "Ogrodowa",    "Źródlana",    "Wąska",
                              "Szeroka",       "Polna",       "Leśna",       "Kwiatowa",    "Sienkiewicza"};
// These are inserted in this order, so in a fresh table their ids run from 1 to 30, the range that
// entries draw from.
const char* const kKategorie[] = {"Akt urodzenia",
                                  "Akt małżeństwa",
                                  "Akt zgonu",
                                  "Świadectwo szkolne",
                                  "Dyplom ukończenia studiów",
                                  "Suplement do dyplomu",
                                  "Prawo jazdy",
                                  "Dowód rejestracyjny",
                                  "Umowa sprzedaży",
                                  "Umowa o pracę",
                                  "Świadectwo pracy",
                                  "Zaświadczenie o niekaralności",
                                  "Wyrok sądu",
                                  "Postanowienie sądu",
                                  "Pełnomocnictwo",
                                  "Akt notarialny",
                                  "Odpis z KRS",
                                  "Statut spółki",
                                  "Sprawozdanie finansowe",
                                  "Faktura",
                                  "Zaświadczenie lekarskie",
                                  "Karta informacyjna leczenia",
                                  "Certyfikat",
                                  "Zaświadczenie o zarobkach",
                                  "Wyciąg bankowy",
                                  "Paszport",
                                  "Dowód osobisty",
                                  "Książeczka wojskowa",
                                  "Zaświadczenie z urzędu skarbowego",
                                  "Specyfikacja techniczna"};
// Each row holds the short code, the source language and the target language, bound to Skrot,
// JezykSrc and JezykDest.
const char* const kJezyki[][3] = {{"PL-DE", "polski", "niemiecki"}, {"DE-PL", "niemiecki", "polski"},
                                  {"PL-EN", "polski", "angielski"}, {"EN-PL", "angielski", "polski"},
                                  {"PL-FR", "polski", "francuski"}, {"FR-PL", "francuski", "polski"},
                                  {"PL-RU", "polski", "rosyjski"},  {"RU-PL", "rosyjski", "polski"},
                                  {"PL-UK", "polski", "ukraiński"}, {"UK-PL", "ukraiński", "polski"},
                                  {"PL-IT", "polski", "włoski"},    {"IT-PL", "włoski", "polski"}};
// A city name is appended to each prefix, which is why most of them end in a space.
const char* const kInstytucje[] = {
    "Urząd Stanu Cywilnego w ", "Sąd Rejonowy w ",   "Sąd Okręgowy w ", "Uniwersytet w ", "Liceum Ogólnokształcące w ",
    "Starostwo Powiatowe w ",   "Urząd Skarbowy w ", "Standesamt ",     "Amtsgericht ",   "Registry Office "};
const char* const kMiejscaUstne[] = {"Sąd Rejonowy", "Kancelaria notarialna", "Urząd Stanu Cywilnego",
                                     "Komenda Policji", "Prokuratura Okręgowa"};
const char* const kPrzyczyny[] = {"Konflikt interesów", "Brak kompetencji językowych", "Dokument nieczytelny",
                                  "Termin niemożliwy do dotrzymania"};

// Picks one element uniformly; N comes from the array type, so the tables need no separate counts.
template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// Turns a -ski, -cki or -dzki surname feminine by replacing its final i with a, so Kowalski
// becomes Kowalska. dzki is listed on its own because its last three letters are zki. The size
// check leaves a bare suffix unchanged, and other surnames such as Nowak come back as they are.
std::string feminine(const std::string& surname) {
    for (const char* end : {"ski", "cki", "dzki"}) {
        const std::string e(end);
        if (surname.size() > e.size() && surname.compare(surname.size() - e.size(), e.size(), e) == 0)
            return surname.substr(0, surname.size() - 1) + "a";
    }
    return surname;
}

// Returns n independent decimal digits with leading zeros allowed, so a result such as 007 is
// possible.
std::string digits(std::mt19937& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char('0' + std::uniform_int_distribution<int>(0, 9)(rng));
    return s;
}

// Dates are stored in yyyy-MM-dd form everywhere except the document date of an entry.
std::string isoDate(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

// Owns one SQLite handle for a whole generation; statements prepared through it must be finalized
// by the caller before the destructor closes the handle.
class Db {
public:
    explicit Db(const QString& file) : m_db(platform::openSqlite(file)) {}
    ~Db() { sqlite3_close(m_db); }
    // Runs SQL that returns no rows. On failure, the SQLite message, or ? when there is none, is
    // copied before the buffer is freed and then thrown as std::runtime_error.
    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string m = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(m);
        }
    }
    // A length of -1 makes SQLite read the SQL up to its terminating zero.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return st;
    }
    // Expects SQLITE_DONE, since every statement here is an INSERT. Resetting and clearing
    // bindings lets the same statement take the next row with every parameter back to NULL.
    void step(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }

private:
    sqlite3* m_db;
};

// SQLITE_TRANSIENT makes SQLite copy the text, which is needed because many callers pass
// temporaries that die when the call returns.
void bindText(sqlite3_stmt* st, int i, const std::string& s) {
    sqlite3_bind_text(st, i, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

} // namespace

// Assumes empty tables: client, category and language ids are taken to run from 1 upward in
// insertion order.
RegisterCounts generateRegister(const QString& databaseFile, const RegisterSize& size, unsigned seed) {
    std::mt19937 rng(seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto between = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    RegisterCounts counts;
    Db db(databaseFile);
    // All inserts share one transaction, so an exception leaves nothing committed and the bulk
    // insert avoids a commit per row.
    db.exec("BEGIN");

    // Dictionaries.
    {
        sqlite3_stmt* st = db.prepare("INSERT INTO Kategoria (Kategoria) VALUES (?)");
        for (const char* k : kKategorie) {
            bindText(st, 1, k);
            db.step(st);
        }
        sqlite3_finalize(st);
        st = db.prepare(
            "INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) "
            "VALUES (?, ?, ?, ?, 1125, 'stronę')");
        for (const auto& j : kJezyki) {
            bindText(st, 1, j[0]);
            bindText(st, 2, j[1]);
            bindText(st, 3, j[2]);
            // Each language pair gets a rate from 35 to 55 in whole units.
            sqlite3_bind_double(st, 4, 35.0 + between(0, 20));
            db.step(st);
        }
        sqlite3_finalize(st);
    }
    const int kategorie = int(std::size(kKategorie));
    const int jezyki = int(std::size(kJezyki));

    // Clients: three in four are people, the rest firms.
    {
        sqlite3_stmt* st = db.prepare(
            "INSERT INTO Klient (Nazwisko, NIP, REGON, Kraj, Miejscowosc, Wojewodztwo, KodPocztowy, "
            "Ulica, Dom, Lokal, Telefon, Fax, Email, OsobaKontaktowa, Uwagi, REC_DATA) "
            "VALUES (?, ?, ?, 'Polska', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < size.clients; ++i) {
            const auto& miasto = kMiasta[between(0, int(std::size(kMiasta)) - 1)];
            std::string nazwa, osoba, email;
            // One client in four is a firm with a contact person; the rest split evenly into men
            // and women, 37.5% each, with the surname written first.
            const bool firma = chance(0.25);
            if (firma) {
                nazwa = std::string(pick(rng, kFirmy)) + " \"" + pick(rng, kFirmyNazwy) + "\" " + pick(rng, kFormy);
                osoba = std::string(pick(rng, kImionaK)) + " " + feminine(pick(rng, kNazwiska));
                email = "biuro" + std::to_string(i) + "@firma.pl";
            } else if (chance(0.5)) {
                nazwa = std::string(pick(rng, kNazwiska)) + " " + pick(rng, kImionaM);
                email = "klient" + std::to_string(i) + "@poczta.pl";
            } else {
                nazwa = feminine(pick(rng, kNazwiska)) + " " + pick(rng, kImionaK);
                email = "klientka" + std::to_string(i) + "@poczta.pl";
            }
            bindText(st, 1, nazwa);
            // Only firms get a NIP in 3-3-2-2 digit groups and a nine-digit REGON; people get
            // empty strings, not NULL.
            bindText(st, 2,
                     firma ? digits(rng, 3) + "-" + digits(rng, 3) + "-" + digits(rng, 2) + "-" + digits(rng, 2) : "");
            bindText(st, 3, firma ? digits(rng, 9) : "");
            bindText(st, 4, miasto[0]);
            bindText(st, 5, miasto[1]);
            bindText(st, 6, std::string(miasto[2]) + digits(rng, 3));
            bindText(st, 7, pick(rng, kUlice));
            bindText(st, 8, std::to_string(between(1, 150)));
            bindText(st, 9, chance(0.5) ? std::to_string(between(1, 80)) : "");
            bindText(st, 10, digits(rng, 2) + " " + digits(rng, 3) + " " + digits(rng, 2) + " " + digits(rng, 2));
            bindText(st, 11,
                     firma ? digits(rng, 2) + " " + digits(rng, 3) + " " + digits(rng, 2) + " " + digits(rng, 2) : "");
            bindText(st, 12, email);
            bindText(st, 13, osoba);
            bindText(st, 14, chance(0.1) ? "stały klient, rabat 10%" : "");
            // The record date lies up to 365 × years days after the first of January of firstYear.
            // With 20 years that is 7,300 days, a few days short of the last year's end because of
            // leap days.
            bindText(st, 15, isoDate(QDate(size.firstYear, 1, 1).addDays(between(0, 365 * size.years))));
            db.step(st);
            ++counts.clients;
        }
        sqlite3_finalize(st);
    }

    // Orders and their entries, year by year. A few clients bring most of the work.
    std::geometric_distribution<int> regular(0.002);
    // Geometric draws with p = 0.002 have a median of 346, so about half of all orders go to the
    // first 347 clients. A draw of clients or more (about 1 in 22,000 for 5,000 clients) falls
    // back to a uniform client, and the +1 turns the zero-based draw into an id.
    auto client = [&] {
        const int g = regular(rng);
        return 1 + (g < size.clients ? g : between(0, size.clients - 1));
    };
    sqlite3_stmt* order = db.prepare(
        "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, "
        "DoZaplaty, Zamkniete, Zaplacone, Faktura, REC_DATA, REC_TMP) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    sqlite3_stmt* entry = db.prepare(
        "INSERT INTO Repertorium (Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, "
        "Czynnosc, DokumentOznaczenie, DokumentInstytucja, DokumentData, DokumentUwagi, "
        "PisemneLiczbaStron, PisemneLiczbaEgzemplarzy, PobraneWynagrodzenieJednostkowe, "
        "PobraneWynagrodzenieDokument, PobraneWynagrodzenieDodatkowe, PobraneWynagrodzenie, "
        "UstneMiejsce, UstneZakres, UstneCzasTrwania, OdmowaPrzyczyna, Zamkniete, Skreslone, Flaga) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // orderId runs over all years and is bound explicitly as Id_Zlecenie. numerAll also counts
    // entries over all years, while numer restarts every year.
    int orderId = 0;
    int numerAll = 0;
    for (int y = 0; y < size.years; ++y) {
        const int rok = size.firstYear + y;
        const bool current = y == size.years - 1;
        // The remainder of orders ÷ years goes one each to the earliest years: 25,003 orders over
        // 20 years give 1,251 orders in each of the first three years and 1,250 after that.
        const int ordersThisYear = size.orders / size.years + (y < size.orders % size.years ? 1 : 0);
        // Kinds and the number of entries of each order: one each, the rest spread over the
        // written orders.
        std::vector<int> kind(static_cast<size_t>(ordersThisYear)), entries(static_cast<size_t>(ordersThisYear), 1);
        std::vector<int> written;
        for (int i = 0; i < ordersThisYear; ++i) {
            const double r = std::uniform_real_distribution<double>(0, 1)(rng);
            // 86% of orders are kind 1, 10% kind 2 and 4% kind 3; only kind 1 orders can take
            // extra entries.
            kind[size_t(i)] = r < 0.86 ? 1 : r < 0.96 ? 2 : 3;
            if (kind[size_t(i)] == 1) written.push_back(i);
        }
        // Extra entries go to random kind 1 orders, so a year holds exactly entriesPerYear
        // entries: by default 3,000 − 1,250 = 1,750 extras. When entriesPerYear is below the order
        // count, or no order is kind 1, every order keeps its single entry.
        for (int extra = size.entriesPerYear - ordersThisYear; extra > 0 && !written.empty(); --extra)
            ++entries[size_t(written[size_t(between(0, int(written.size()) - 1))])];
        int numer = 0;
        for (int i = 0; i < ordersThisYear; ++i) {
            ++orderId;
            // The offset grows with the order's position, so dates trend upward through the year.
            // With 1,250 orders, the first can only get 360 × 1 / 1,250 = 0 days and lands on
            // January 2, while the last may reach 360 days.
            const QDate przyjecie = QDate(rok, 1, 2).addDays(between(0, 360) * (i + 1) / ordersThisYear);
            // Release comes up to 14 days later and can cross into the next year.
            const QDate wydanie = przyjecie.addDays(between(0, 14));
            // Only orders of the last year can stay open, three in ten; open orders and their
            // entries get 0 in Zamkniete.
            const bool open = current && chance(0.3);
            double suma = 0;
            for (int e = 0; e < entries[size_t(i)]; ++e) {
                ++numer;
                ++numerAll;
                const int k = kind[size_t(i)];
                const int strony = k == 1 ? between(1, 12) : 0;
                // The fee depends on the kind: kind 3 pays nothing, kind 2 pays 120 to 720 in
                // steps of 120, and kind 1 pays pages times 35 to 55 plus up to 0.99. For example,
                // 3 pages at 40 with 57 drawn give 120.57.
                const double oplata = k == 3   ? 0
                                      : k == 2 ? 120.0 * between(1, 6)
                                               : strony * (35.0 + between(0, 20)) + between(0, 99) / 100.0;
                suma += oplata;
                // c tracks the parameter number, so each branch below must bind as many values as
                // its stretch of columns; the NULL loops keep the total at 25.
                int c = 1;
                sqlite3_bind_int(entry, c++, orderId);
                // Category and language are 0 for kinds 2 and 3; for kind 1 they are ids within
                // the dictionaries inserted above.
                sqlite3_bind_int(entry, c++, k == 1 ? between(1, kategorie) : 0);
                sqlite3_bind_int(entry, c++, k == 1 ? between(1, jezyki) : 0);
                sqlite3_bind_int(entry, c++, k);
                sqlite3_bind_int(entry, c++, numer);
                sqlite3_bind_int(entry, c++, rok);
                sqlite3_bind_int(entry, c++, numerAll);
                sqlite3_bind_int(entry, c++, k == 1 ? between(0, 3) : k == 2 ? 4 : 5);
                if (k == 1) {
                    bindText(entry, c++,
                             std::string(chance(0.5) ? "Nr " : "Sygn. ") + digits(rng, 2) + "/" + digits(rng, 4));
                    bindText(entry, c++,
                             std::string(pick(rng, kInstytucje)) + kMiasta[between(0, int(std::size(kMiasta)) - 1)][0]);
                    // Days stop at 28 so that every month gives a valid date; the year lies up to
                    // 40 years before the order's year.
                    const QDate dd = QDate(rok - between(0, 40), between(1, 12), between(1, 28));
                    // This one date uses dd-MM-yyyy, unlike the ISO dates elsewhere.
                    bindText(entry, c++, dd.toString("dd-MM-yyyy").toStdString());
                    bindText(entry, c++, chance(0.2) ? "pieczęć okrągła, podpis nieczytelny" : "");
                } else {
                    for (int n = 0; n < 4; ++n) sqlite3_bind_null(entry, c++);
                }
                sqlite3_bind_int(entry, c++, strony);
                sqlite3_bind_int(entry, c++, k == 1 ? between(1, 3) : 0);
                sqlite3_bind_double(entry, c++, k == 1 ? 35.0 : 0);
                sqlite3_bind_double(entry, c++, oplata);
                sqlite3_bind_double(entry, c++, 0);
                // Half the entries of an open order get NULL as the final fee, while the others,
                // and all entries of closed orders, repeat oplata.
                if (open && chance(0.5)) sqlite3_bind_null(entry, c++);
                else sqlite3_bind_double(entry, c++, oplata);
                if (k == 2) {
                    bindText(entry, c++, pick(rng, kMiejscaUstne));
                    bindText(entry, c++, "tłumaczenie przesłuchania świadka");
                    bindText(entry, c++, std::to_string(between(1, 5)) + " godz.");
                } else {
                    for (int n = 0; n < 3; ++n) sqlite3_bind_null(entry, c++);
                }
                if (k == 3) bindText(entry, c++, pick(rng, kPrzyczyny));
                else sqlite3_bind_null(entry, c++);
                sqlite3_bind_int(entry, c++, open ? 0 : 1);
                // About one entry in 200 is marked in Skreslone, and one in ten gets a Flaga from
                // 1 to 7.
                sqlite3_bind_int(entry, c++, chance(0.005) ? 1 : 0);
                sqlite3_bind_int(entry, c++, chance(0.1) ? between(1, 7) : 0);
                db.step(entry);
                ++counts.entries;
            }
            // The order row follows its entries because DoZaplaty needs their summed fees, and its
            // client is drawn only after every entry draw.
            int c = 1;
            sqlite3_bind_int(order, c++, orderId);
            sqlite3_bind_int(order, c++, client());
            sqlite3_bind_int(order, c++, kind[size_t(i)]);
            sqlite3_bind_int(order, c++, i + 1);
            sqlite3_bind_int(order, c++, rok);
            bindText(order, c++, isoDate(przyjecie));
            bindText(order, c++, isoDate(wydanie));
            sqlite3_bind_double(order, c++, suma);
            sqlite3_bind_int(order, c++, open ? 0 : 1);
            // Open orders are unpaid; closed orders are paid 97% of the time.
            sqlite3_bind_int(order, c++, open ? 0 : chance(0.97) ? 1 : 0);
            // Three orders in ten carry an invoice number made of the order's number within its
            // year and the year itself.
            bindText(order, c++, chance(0.3) ? "FV " + std::to_string(i + 1) + "/" + std::to_string(rok) : "");
            bindText(order, c++, isoDate(przyjecie));
            db.step(order);
            ++counts.orders;
        }
    }
    // Both statements are finalized here so that the Db destructor can close the handle.
    sqlite3_finalize(order);
    sqlite3_finalize(entry);
    // The numbering seed row: order 0, no kind.
    db.exec(("INSERT INTO Repertorium (Id_Zlecenie, Numer, Rok, NumerAll) VALUES (0, 0, " +
             std::to_string(size.firstYear) + ", 0)")
                .c_str());
    // The seed row is committed together with everything else in this single step.
    db.exec("COMMIT");
    return counts;
}

} // namespace bench
