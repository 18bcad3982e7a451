#pragma once
// Where a register entry's document lives: Data/<year>/<number>-<year>.doc under the program
// folder, the year folder being its working folder.
#include <QString>

namespace orders {

// <path>Data/<rok>/ (`path` ends with "/").
inline QString folderRoku(const QString& path, const QString& rok) {
    return path + QStringLiteral("Data/") + rok + QStringLiteral("/");
}

// <path>Data/<rok>/<numer>-<rok>.doc
inline QString dokumentWpisu(const QString& path, const QString& numer, const QString& rok) {
    return folderRoku(path, rok) + numer + QStringLiteral("-") + rok + QStringLiteral(".doc");
}

// <path>Data/<rok>/Z-<numer>-<rok>: the folder of an order's attachments.
inline QString folderZlecenia(const QString& path, const QString& numer, const QString& rok) {
    return folderRoku(path, rok) + QStringLiteral("Z-") + numer + QStringLiteral("-") + rok;
}

} // namespace orders
