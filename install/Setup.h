#pragma once
// What an installation lays out in a program folder, and the registry and connection settings
// it writes. Used by travenko-setup, by the test fixture and by the benchmark generator.
#include <QString>
#include <QStringList>

namespace install {

// The folder that holds the installation's files (schema.sql, Default.doc, Info.txt, help.htm,
// the pictures): the installed share folder, or this source tree's install/ folder.
QString assetsFolder();

// Creates a register database from the schema at `file` (the file must not exist yet).
// Raises platform::DatabaseError.
void createDatabase(const QString& file);

// The register database file of a program folder ("<folder>Repertorium.db").
QString databaseFileFor(const QString& programFolder);

struct SetupReport {
    QStringList created; // what was laid out
    QStringList kept;    // what existed already and was left as it was
};

// Lays out the program folder (ending with "/" or not): the database, Data/, Data/TEMP/,
// Data/Szablony/Default.doc, Info.txt, help.htm, the pictures; writes the registry value
// `Path` (with its trailing "/") and the alias "Repertorium". Never replaces an existing
// database or file. Raises platform::Error when something cannot be created.
SetupReport setupProgramFolder(const QString& folder);

} // namespace install
