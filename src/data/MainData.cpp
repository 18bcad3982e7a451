// The main window's connections, its queries and the statement runner.
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "platform/Errors.h"

using platform::TQuery;

namespace {

TQuery* makeQuery(QObject* owner, const char* name, std::initializer_list<const char*> lines) {
    auto* q = new TQuery(owner, QString::fromLatin1(name));
    for (const char* l : lines) q->SQL.Add(QString::fromUtf8(l));
    return q;
}

// A database made by an older setup gets the indexes that the program's statements lean on
// (the setup of this version makes them with the tables). An index only speeds a statement
// up: a database that cannot take it (read-only, held by another program) is used without it.
void upgradeDatabase(platform::TDatabase& database) {
    try {
        database.Execute(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS Repertorium_KategoriaJezyk ON Repertorium (Id_Kategoria, Id_Jezyk)"));
    } catch (const platform::DatabaseError&) {
    }
}

} // namespace

void TRepertoriumTlumacza::CreateDataAccess() {
    Database = new platform::TDatabase(this);
    Database->setObjectName(QStringLiteral("Database"));
    Database->AliasName = QStringLiteral("Repertorium");
    Database->DatabaseName = QStringLiteral("RepertoriumDB");
    Database->LoginPrompt = false;
    Database->Params["PASSWORD"] = platform::readAlias(Database->AliasName).password;

    DatabaseInterface = new platform::TDatabase(this);
    DatabaseInterface->setObjectName(QStringLiteral("DatabaseInterface"));
    DatabaseInterface->AliasName = QStringLiteral("Morven_KPiR");
    DatabaseInterface->DatabaseName = QStringLiteral("DatabaseInterfaceDB");
    DatabaseInterface->LoginPrompt = false;
    DatabaseInterface->OtherProgramsFile = true;

    QTlumacz = makeQuery(this, "QTlumacz", {"SELECT *", "FROM Tlumacz"});
    QKategorie = makeQuery(this, "QKategorie", {"SELECT *", "FROM Kategoria", "ORDER BY Kategoria.Kategoria"});
    QJezyki = makeQuery(this, "QJezyki", {"SELECT * FROM Jezyk"});
    QRachunki = makeQuery(this, "QRachunki",
                          {"SELECT Repertorium.*, Jezyk.Skrot, Jezyk.JezykSrc, Jezyk.JezykDest, Kategoria.Kategoria",
                           "FROM (Repertorium LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk)",
                           "LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria",
                           "WHERE Repertorium.Id_Zlecenie=0 AND Repertorium.Skreslone=false",
                           "ORDER BY Repertorium.Id_Repertorium"});
    QKlient = makeQuery(this, "QKlient", {"SELECT * FROM Klient"});
    QZlecenia = makeQuery(this, "QZlecenia",
                          {"SELECT Zlecenie.*, Klient.Nazwisko",
                           "FROM Zlecenie LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"});
    QRepertorium = makeQuery(
        this, "QRepertorium",
        {"SELECT Repertorium.*, Kategoria.Kategoria, Jezyk.Skrot, Zlecenie.Numer as Zlecenie, Klient.Nazwisko",
         "FROM (((Repertorium LEFT JOIN Kategoria ON Repertorium.Id_Kategoria = Kategoria.Id_Kategoria) LEFT JOIN Jezyk ON Repertorium.Id_Jezyk = Jezyk.Id_Jezyk) LEFT JOIN Zlecenie ON Repertorium.Id_Zlecenie = Zlecenie.Id_Zlecenie) LEFT JOIN Klient ON Zlecenie.Id_Klient = Klient.Id_Klient"});
    // The similar documents: the other closed entries of the entry's category and kind of
    // translation; an entry without a number (of an order never stored) has no document.
    QInne = makeQuery(this, "QInne",
                      {"SELECT Flaga, DokumentInstytucja, DokumentOznaczenie, NumerAll, Numer, Rok", "FROM Repertorium",
                       "WHERE Id_Kategoria=:Id_Kategoria AND Id_Jezyk=:Id_Jezyk AND Zamkniete=true",
                       "AND Id_Repertorium<>:Id_Repertorium AND Numer IS NOT NULL", "ORDER BY Id_Repertorium DESC"});
    QInne->Master = QRepertorium;
    ASK = makeQuery(this, "ASK", {});
    ASK2 = makeQuery(this, "ASK2", {});
    CharASK = makeQuery(this, "CharASK", {"SELECT * FROM Repertorium"});
    SQL = new platform::TUpdateSQL(this, QStringLiteral("SQL"));
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");

    // Loading the window connects the register database and opens the dictionary and bill
    // queries; a database that cannot be opened ends the start-up.
    Database->Open();
    upgradeDatabase(*Database);
    QTlumacz->Open();
    QKategorie->Open();
    QJezyki->Open();
    QRachunki->Open();
}

QString TRepertoriumTlumacza::Kwota(const QString& amount) const { return data::Kwota(amount); }
QString TRepertoriumTlumacza::DataBD(const QDate& date) const { return data::DataBD(date); }
