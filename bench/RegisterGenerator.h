#pragma once
// Fills a fresh register database with a large, realistic register: clients with Polish names
// and addresses (diacritics included), document categories, language pairs, orders of the
// three kinds over a run of years, their entries numbered per year and over all years, and
// the numbering seed row.
#include <QString>

namespace bench {

struct RegisterSize {
    int firstYear = 2007;
    int years = 20;
    int entriesPerYear = 3000;
    int orders = 25000;
    int clients = 5000;
};

struct RegisterCounts {
    int clients = 0;
    int orders = 0;
    int entries = 0;
};

// Writes the rows into the database file (created from the schema beforehand).
RegisterCounts generateRegister(const QString& databaseFile, const RegisterSize& size, unsigned seed = 2026);

} // namespace bench
