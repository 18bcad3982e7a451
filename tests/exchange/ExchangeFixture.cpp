/*
 * Builds the exchange tests' data on top of the order fixture. SetUp gives the translator an agent
 * number and e-mail and fixes the paths of the attachments folders of orders 7/2026 and 8/2026.
 * startWithOrders starts the program, then seeds a client, two orders, three register entries,
 * their documents and the attachment files, and refreshes the lists. The helpers run the external
 * 7zz to list or extract archive members, list a folder's files, write an executable script, and
 * read expected bytes from the source tree. On failure the helpers return a marker text instead of
 * throwing, so a comparison fails with a readable value.
 */
#include "ExchangeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include "app/URepertorium.h"
#include "exchange/Package.h"

namespace exchangetest {

void ExchangeFixture::SetUp() {
    // Runs first because the exec calls and programFolder below rely on the base fixture being set
    // up.
    OrdersFixture::SetUp();
    // The translator's agent particulars, read by the program at start.
    exec("UPDATE Tlumacz SET Agent=77, AgentEmail='tłumacz@example.pl'");
    // The folders follow Z-<number>-<year>, matching orders 7/2026 and 8/2026 seeded later.
    folder = programFolder + "Data/2026/Z-7-2026";
    folderDrugiego = programFolder + "Data/2026/Z-8-2026";
}

void ExchangeFixture::TearDown() {
    // Restores 5 × 60 × 1000 = 300000 ms before the base teardown.
    exchange::setArchiverTimeoutMs(5 * 60 * 1000);
    OrdersFixture::TearDown();
}

void ExchangeFixture::startWithOrders() {
    // The program starts first and the rows are inserted afterwards, so seedOrders ends by
    // refreshing the lists.
    startSeeded();
    seedOrders();
}

void ExchangeFixture::seedOrders() {
    // Uwagi mixes a CR LF pair from char(13, 10) with a bare LF from char(10) and holds the lines
    // "[Zlecenie]" and "Numer=999", so a remark with mixed line endings and bracketed lines is
    // carried through.
    exec(
        "INSERT INTO Klient (Id_Klient, Nazwisko, Imie, NIP, REGON, Kraj, Miejscowosc, Wojewodztwo, KodPocztowy, "
        "Ulica, Dom, Lokal, Telefon, Fax, Email, OsobaKontaktowa, Uwagi, REC_DATA, Id_Klient_Primary, "
        "Id_Klient_Secondary, Data1, Data2) VALUES (5, 'Żółkiewska', 'Łucja', '123-456-78-90', '123456785', "
        "'Polska', 'Łódź', 'łódzkie', '90-001', 'Piotrkowska', '12', '4a', '42 600 00 00', '', 'lucja@example.pl', "
        "'Jan Ćwik', 'Stała klientka' || char(13, 10) || '[Zlecenie]' || char(10) || 'Numer=999', '2026-01-02', "
        "3, 4, 11, 12)");
    exec(
        "INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania, DoZaplaty, "
        "Zamkniete, Zaplacone, Faktura, REC_DATA, REC_TMP, Id_Zlecenie_Primary, Id_Zlecenie_Secondary, Data1, Data2, "
        "Owner, Item) VALUES (40, 5, 1, 7, 2026, '2026-12-01', '2026-12-04', 120.5, 0, 1, 'FV 3/2026', '2026-11-30', "
        "0, 0, 0, 21, 22, 0, 0)");
    // Order 41 belongs to the base fixture's klientId and gets no register entries.
    exec(QString("INSERT INTO Zlecenie (Id_Zlecenie, Id_Klient, Rodzaj, Numer, Rok, DataPrzyjecia, DataWydania) "
                 "VALUES (41, %1, 1, 8, 2026, '2026-12-02', '2026-12-05')")
             .arg(klientId));
    // Entries 101 and 102 of order 40 take the base fixture's category and language ids. Entry 101
    // has both flags set and a date kept as text; entry 102 has empty strings and a NULL REC_DATA.
    exec(QString("INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, "
                 "NumerAll, Czynnosc, DokumentOznaczenie, DokumentInstytucja, DokumentData, DokumentUwagi, "
                 "PisemneLiczbaStron, PisemneLiczbaEgzemplarzy, PobraneWynagrodzenie, Zamkniete, Skreslone, REC_DATA, "
                 "Id_Repertorium_Secondaty, Data1, Data2) VALUES "
                 "(101, 40, %1, %2, 1, 15, 2026, 115, 0, 'AU-1', 'USC Łódź', '01-03-2007', 'pilne', 3, 1, 120.5, 1, 1, "
                 "'2026-12-01', 9, 31, 32), "
                 "(102, 40, %3, %4, 1, 16, 2026, 116, 1, 'D-2', 'Uniwersytet', '', '', 2, 2, 120, 0, 0, NULL, 0, 0, 0)")
             .arg(katAkt)
             .arg(jezykAng)
             .arg(katDyplom)
             .arg(jezykNiem));
    // Entry 103 is oral (Rodzaj 2), with category and language 0.
    exec(
        "INSERT INTO Repertorium (Id_Repertorium, Id_Zlecenie, Id_Kategoria, Id_Jezyk, Rodzaj, Numer, Rok, NumerAll, "
        "Czynnosc, UstneMiejsce, UstneZakres, UstneCzasTrwania) VALUES "
        "(103, 40, 0, 0, 2, 17, 2026, 117, 4, 'Sąd Rejonowy', 'rozprawa', '2 h')");
    // Documents are named <Numer>-<Rok>.doc for entries 15 and 16; entry 17 has none.
    writeFile(programFolder + "Data/2026/15-2026.doc", "{\\rtf1 dokument 15}");
    writeFile(programFolder + "Data/2026/16-2026.doc", "{\\rtf1 dokument 16}");
    // The attachments include a file with no extension, a hidden file and a file inside a
    // subfolder.
    writeFile(folder + "/skan.pdf", "%PDF skan");
    writeFile(folder + "/README", "bez rozszerzenia");
    writeFile(folder + "/.ukryty", "ukryty plik");
    writeFile(folder + "/podfolder/wewnatrz.txt", "w podfolderze");
    writeFile(folderDrugiego + "/umowa.odt", "umowa");
    // Refreshes the lists after the direct inserts.
    main->ROKClick();
}

namespace {
QByteArray run7zz(const QStringList& arguments, bool* ok) {
    QProcess p;
    // 7zz is looked up on PATH. Closing stdin keeps it from waiting for input, and it gets 60000
    // ms (60 s). ok requires a normal exit with code 0; stdout is returned even on failure.
    p.start(QStringLiteral("7zz"), arguments);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(60000);
    *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}
} // namespace

QStringList ExchangeFixture::archiveNames(const QString& archive) {
    bool ok = false;
    // "-slt -ba" prints a technical listing without headers, with one "Path = name" line per
    // entry. mid(7) strips the seven characters of "Path = ".
    const QByteArray listing = run7zz({"l", "-slt", "-ba", archive}, &ok);
    if (!ok) return {QStringLiteral("(not an archive)")};
    QStringList names;
    for (const QByteArray& line : listing.split('\n'))
        if (line.startsWith("Path = ")) names << QString::fromUtf8(line.mid(7)).trimmed();
    names.sort();
    return names;
}

QByteArray ExchangeFixture::extracted(const QString& archive, const QString& name) {
    bool ok = false;
    // "-so" writes the extracted member to standard output, which becomes the result.
    const QByteArray bytes = run7zz({"e", "-so", archive, name}, &ok);
    return ok ? bytes : QByteArray("(not extracted)");
}

QStringList ExchangeFixture::filesIn(const QString& path) {
    // Hidden and System include dotfiles such as .ukryty. Folders are excluded and subfolders are
    // not searched.
    QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

void ExchangeFixture::writeScript(const QString& path, const QByteArray& body) {
    // The shebang is prepended, and the permissions are set to read, write and execute for the
    // owner only.
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray ExchangeFixture::expected(const QString& name) {
    // The path is built at compile time from the TRAVENKO_SOURCE_DIR literal.
    QFile f(QStringLiteral(TRAVENKO_SOURCE_DIR "/tests/exchange/expected/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing expected file)");
}

} // namespace exchangetest
