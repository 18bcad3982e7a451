// A dictionary dialog whose confirmation cannot be stored (here a full disk): nothing of it is
// stored, the "Uwaga" box says that it was not stored and why, and the dialog comes back with
// every field exactly as it was typed. Confirmed again once room is made, it stores what was
// typed; cancelled, it stores nothing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include "DictionaryFixture.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "dictionaries/USzukajKlienta.h"
#include "platform/Services.h"
#include "support/FailingDisk.h"
#include "support/StoreFailure.h"

using dicttest::DictionaryFixture;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

// What the user types into one edit of a dialog `D`.
template <class D>
struct Edit {
    QLineEdit* D::*edit;
    QString value;
};

// Types `edits` into the dialog as the user does (each edit's text selected and typed over),
// then `more`.
template <class D>
std::function<void(QDialog*)> typing(std::vector<Edit<D>> edits, std::function<void(D*)> more = {}) {
    return [edits, more](QDialog* d) {
        auto* dialog = static_cast<D*>(d);
        for (const Edit<D>& e : edits) {
            QLineEdit* edit = dialog->*e.edit;
            edit->selectAll();
            dicttest::typeText(edit, e.value);
            ASSERT_EQ(edit->text(), e.value) << edit->objectName().toStdString();
        }
        if (more) more(dialog);
    };
}

// Every edit holds exactly what `edits` typed into it.
template <class D>
std::function<void(QDialog*)> typed(std::vector<Edit<D>> edits, std::function<void(D*)> more = {}) {
    return [edits, more](QDialog* d) {
        auto* dialog = static_cast<D*>(d);
        for (const Edit<D>& e : edits)
            EXPECT_EQ((dialog->*e.edit)->text(), e.value) << (dialog->*e.edit)->objectName().toStdString();
        if (more) more(dialog);
    };
}

template <class D>
std::function<QPushButton*(QDialog*)> button(QPushButton* D::*member) {
    return [member](QDialog* d) { return static_cast<D*>(d)->*member; };
}

std::vector<Edit<TNowyKlient>> clientEdits() {
    return {
        {&TNowyKlient::Nazwisko, "O'Brien & Żółć sp. z o.o."},
        {&TNowyKlient::Ulica, "#01/2007#"},
        {&TNowyKlient::Dom, "12'a"},
        {&TNowyKlient::Lokal, "true"},
        {&TNowyKlient::KodPocztowy, "00-950"},
        {&TNowyKlient::Miejscowosc, "Łódź"},
        {&TNowyKlient::Wojewodztwo, "łódzkie"},
        {&TNowyKlient::Kraj, "Polska"},
        {&TNowyKlient::Nip, "725-18-01-126"},
        {&TNowyKlient::Regon, "%_"},
        {&TNowyKlient::OsobaKontaktowa, "Anna D'Arc"},
        {&TNowyKlient::Telefon, "+48 42 123 45 67"},
        {&TNowyKlient::Fax, "false"},
        {&TNowyKlient::Email, "biuro@obrien.pl"},
    };
}
const QString kUwagi = QStringLiteral("Pierwsza linia: 'ważne'\nDruga linia");
const QString kClientStored = QStringLiteral(
    "O'Brien & Żółć sp. z o.o./#01/2007#/12'a/true/00-950/Łódź/łódzkie/Polska/725-18-01-126/%_/Anna D'Arc/"
    "+48 42 123 45 67/false/biuro@obrien.pl/Pierwsza linia: 'ważne'\nDruga linia");

void typeUwagi(TNowyKlient* k) {
    k->Uwagi->selectAll();
    QTest::keyClick(k->Uwagi, Qt::Key_Delete);
    const QStringList lines = kUwagi.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(k->Uwagi, Qt::Key_Return);
        dicttest::typeText(k->Uwagi, lines[i]);
    }
    ASSERT_EQ(k->Uwagi->toPlainText(), kUwagi);
}

std::vector<Edit<TRodzajDodaj>> kindEdits() {
    return {
        {&TRodzajDodaj::Skrot, "IT-PL"},           {&TRodzajDodaj::JezykZrodlowy, "włoski"},
        {&TRodzajDodaj::JezykDocelowy, "polski"},  {&TRodzajDodaj::Stawka, "52"},
        {&TRodzajDodaj::StawkaGr, "50"},           {&TRodzajDodaj::Ile, "2"},
        {&TRodzajDodaj::Jednostka, "strona 'A4'"},
    };
}

std::vector<Edit<TDaneTlumacza>> translatorEdits() {
    return {
        {&TDaneTlumacza::Imie, "Małgorzata"},
        {&TDaneTlumacza::Nazwisko, "D'Ambrosio-Źdźbło"},
        {&TDaneTlumacza::DataUrodzenia, "#01/2007#"},
        {&TDaneTlumacza::MiejsceUrodzenia, "Gdańsk"},
        {&TDaneTlumacza::Obywatelstwo, "polskie"},
        {&TDaneTlumacza::ZamieszkanieAdres, "ul. Długa 5/7"},
        {&TDaneTlumacza::ZamieszkanieKodPocztowy, "80-001"},
        {&TDaneTlumacza::ZamieszkanieMiejscowosc, "Gdańsk"},
        {&TDaneTlumacza::KorespondencjaFirma, "Biuro Tłumaczeń \"O'Neill\""},
        {&TDaneTlumacza::KorespondencjaNIP, "583-000-11-22"},
        {&TDaneTlumacza::KorespondencjaAdres, "true"},
        {&TDaneTlumacza::KorespondencjaKodPocztowy, "80-002"},
        {&TDaneTlumacza::KorespondencjaMiejscowosc, "Sopot"},
        {&TDaneTlumacza::KorespondencjaEmail, "biuro@oneill.pl"},
        {&TDaneTlumacza::Agent, "1234"},
        {&TDaneTlumacza::AgentEmail, "agent@oneill.pl"},
    };
}

class DictionaryStoreFailureTest : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        exec("INSERT INTO Klient (Nazwisko, Miejscowosc) VALUES ('Kowalski Jan', 'Kraków')");
        klient = scalar("SELECT max(Id_Klient) FROM Klient");
        exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
        kategoria = scalar("SELECT max(Id_Kategoria) FROM Kategoria");
        exec(
            "INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) "
            "VALUES ('EN-PL', 'angielski', 'polski', 45, 1, 'strona')");
        jezyk = scalar("SELECT max(Id_Jezyk) FROM Jezyk");
        szablony = programFolder + "Data/Szablony/";
        wzor = programFolder + "wzor.doc";
        writeReference("{\\rtf1 wzór}");
        start();
    }

    // The reference document that the kinds' dialog chooses.
    void writeReference(const QByteArray& content) {
        QFile f(wzor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        reference = content;
    }

    // A disk so full that no change of the database fits on it.
    static std::shared_ptr<void> fullDisk() { return std::make_shared<testsupport::FileSizeLimit>(2048); }

    // Everything the dictionaries hold, row by row, and the templates of the kinds.
    QString state() {
        return scalar(
                   "SELECT group_concat(Id_Klient || '/' || ifnull(Nazwisko, '-') || '/' || ifnull(Ulica, '-') || "
                   "'/' || ifnull(Miejscowosc, '-') || '/' || ifnull(Uwagi, '-'), ';') FROM Klient") +
               "\n" + scalar("SELECT group_concat(Id_Kategoria || '/' || Kategoria, ';') FROM Kategoria") + "\n" +
               scalar(
                   "SELECT group_concat(Id_Jezyk || '/' || Skrot || '/' || JezykSrc || '/' || JezykDest || '/' || "
                   "Stawka || '/' || StawkaIlosc || '/' || StawkaZa, ';') FROM Jezyk") +
               "\n" +
               scalar(
                   "SELECT group_concat(ifnull(Imie, '-') || '/' || ifnull(Nazwisko, '-') || '/' || "
                   "ifnull(KorespondencjaFirma, '-') || '/' || ifnull(Agent, '-') || '/' || "
                   "ifnull(AgentEmail, '-'), ';') FROM Tlumacz") +
               "\n" + QDir(szablony).entryList(QDir::Files, QDir::Name).join(",");
    }
    QString client(const QString& id) {
        return scalar(
            "SELECT Nazwisko || '/' || Ulica || '/' || Dom || '/' || Lokal || '/' || KodPocztowy || '/' || "
            "Miejscowosc || '/' || Wojewodztwo || '/' || Kraj || '/' || NIP || '/' || REGON || '/' || "
            "OsobaKontaktowa || '/' || Telefon || '/' || Fax || '/' || Email || '/' || Uwagi FROM Klient "
            "WHERE Id_Klient=" +
            id);
    }
    QString newestClient() { return client(scalar("SELECT max(Id_Klient) FROM Klient")); }
    QString kind(const QString& id) {
        return scalar(
            "SELECT Skrot || '/' || JezykSrc || '/' || JezykDest || '/' || printf('%.2f', Stawka) || '/' || "
            "StawkaIlosc || '/' || StawkaZa FROM Jezyk WHERE Id_Jezyk=" +
            id);
    }

    // The command of a menu, chosen as the user does on the page it belongs to.
    std::function<void()> command(QWidget* page, QMenu* menu, const char* item) {
        return [this, page, menu, item] {
            main->System->setCurrentWidget(page);
            emit menu->aboutToShow();
            QAction* action = main->findChild<QAction*>(item);
            ASSERT_TRUE(action && action->isEnabled()) << item;
            action->trigger();
        };
    }

    // One command that stores what its dialog holds: how it is started, what the user types,
    // what the dialog must hold when it comes back, its two buttons, the first line of its box
    // and what it stores.
    struct Road {
        const char* what;
        QString dialog;
        std::function<void()> start;
        std::function<void(QDialog*)> type, expectTyped;
        std::function<QPushButton*(QDialog*)> confirm, cancel;
        QString notStored;
        std::function<void()> expectStored;
    };
    std::vector<Road> roads() {
        auto chooseReference = [this](TRodzajDodaj* r) {
            messages->chooseFile(wzor);
            r->SpeedButton3->click();
            ASSERT_TRUE(r->Zapisz->isEnabled());
        };
        auto referenceKept = [this](TRodzajDodaj* r) {
            EXPECT_EQ(r->DokumentReferencyjny->text(), wzor);
            EXPECT_TRUE(r->Zapisz->isEnabled());
        };
        return {
            {"Nowy klient", "TNowyKlient", command(main->Klienci, main->MenuKlienci, "FNowyKlient"),
             typing<TNowyKlient>(clientEdits(), typeUwagi),
             typed<TNowyKlient>(clientEdits(), [](TNowyKlient* k) { EXPECT_EQ(k->Uwagi->toPlainText(), kUwagi); }),
             button(&TNowyKlient::Zapisz), button(&TNowyKlient::Anuluj), "Klient nie został zapisany.",
             [this] {
                 EXPECT_EQ(newestClient(), kClientStored);
                 EXPECT_EQ(main->QKlient->FieldByName("Nazwisko").AsString(), "O'Brien & Żółć sp. z o.o.");
             }},
            // The client picker of the order dialogs adds a client with the same dialog.
            {"Nowy klient (wybór klienta)", "TNowyKlient",
             [this] {
                 messages->modals.push_front({"TSzukajKlienta", [](QDialog* d) {
                                                  auto* p = static_cast<TSzukajKlienta*>(d);
                                                  p->SpeedButton1->click(); // "Nowy klient"
                                                  p->SpeedButton2->click();
                                              }});
                 SzukajKlienta->Odp->setText("0");
                 platform::Services::messages().ExecModal(SzukajKlienta);
             },
             typing<TNowyKlient>(clientEdits(), typeUwagi),
             typed<TNowyKlient>(clientEdits(), [](TNowyKlient* k) { EXPECT_EQ(k->Uwagi->toPlainText(), kUwagi); }),
             button(&TNowyKlient::Zapisz), button(&TNowyKlient::Anuluj), "Klient nie został zapisany.",
             [this] {
                 EXPECT_EQ(newestClient(), kClientStored);
                 EXPECT_EQ(SzukajKlienta->ASK->FieldByName("Nazwisko").AsString(), "O'Brien & Żółć sp. z o.o.");
             }},
            {"Zmień dane klienta", "TNowyKlient",
             [this] {
                 main->System->setCurrentWidget(main->Klienci);
                 selectRow(main->QKlient, "Id_Klient", klient);
                 command(main->Klienci, main->MenuKlienci, "FZmienDaneKlienta")();
             },
             typing<TNowyKlient>(clientEdits(), typeUwagi),
             typed<TNowyKlient>(clientEdits(), [](TNowyKlient* k) { EXPECT_EQ(k->Uwagi->toPlainText(), kUwagi); }),
             button(&TNowyKlient::Zapisz), button(&TNowyKlient::Anuluj), "Klient nie został zapisany.",
             [this] { EXPECT_EQ(client(klient), kClientStored); }},
            {"Nowa kategoria", "TNowaKategoriaDokumentu", command(main->Ustawienia, main->MenuZasoby, "NowaKategoria"),
             typing<TNowaKategoriaDokumentu>({{&TNowaKategoriaDokumentu::Kategoria, "Świadectwo 'pracy'"}}),
             typed<TNowaKategoriaDokumentu>({{&TNowaKategoriaDokumentu::Kategoria, "Świadectwo 'pracy'"}},
                                            [](TNowaKategoriaDokumentu* k) { EXPECT_TRUE(k->Zapisz->isEnabled()); }),
             button(&TNowaKategoriaDokumentu::Zapisz), button(&TNowaKategoriaDokumentu::Anuluj),
             "Kategoria nie została zapisana.",
             [this] {
                 EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=(SELECT max(Id_Kategoria) "
                                  "FROM Kategoria)"),
                           "Świadectwo 'pracy'");
                 EXPECT_EQ(NowaKategoriaDokumentu->Odp->text(), "1");
             }},
            {"Zmień kategorię", "TNowaKategoriaDokumentu",
             [this] {
                 main->System->setCurrentWidget(main->Ustawienia);
                 selectRow(main->QKategorie, "Id_Kategoria", kategoria);
                 command(main->Ustawienia, main->MenuZasoby, "ZmienKategorie")();
             },
             typing<TNowaKategoriaDokumentu>({{&TNowaKategoriaDokumentu::Kategoria, "Akt urodzenia (odpis)"}}),
             typed<TNowaKategoriaDokumentu>({{&TNowaKategoriaDokumentu::Kategoria, "Akt urodzenia (odpis)"}}),
             button(&TNowaKategoriaDokumentu::Zapisz), button(&TNowaKategoriaDokumentu::Anuluj),
             "Kategoria nie została zapisana.",
             [this] {
                 EXPECT_EQ(scalar("SELECT Kategoria FROM Kategoria WHERE Id_Kategoria=" + kategoria),
                           "Akt urodzenia (odpis)");
             }},
            {"Nowy rodzaj", "TRodzajDodaj", command(main->Ustawienia, main->MenuZasoby, "NowyRodzaj"),
             typing<TRodzajDodaj>(kindEdits(), chooseReference), typed<TRodzajDodaj>(kindEdits(), referenceKept),
             button(&TRodzajDodaj::Zapisz), button(&TRodzajDodaj::Anuluj), "Rodzaj tłumaczenia nie został zapisany.",
             [this] {
                 const QString id = scalar("SELECT max(Id_Jezyk) FROM Jezyk");
                 EXPECT_NE(id, jezyk);
                 EXPECT_EQ(kind(id), "IT-PL/włoski/polski/52.50/2/strona 'A4'");
                 EXPECT_EQ(readFile(szablony + id + ".doc"), reference);
             }},
            {"Zmień rodzaj", "TRodzajDodaj",
             [this] {
                 main->System->setCurrentWidget(main->Ustawienia);
                 selectRow(main->QJezyki, "Id_Jezyk", jezyk);
                 command(main->Ustawienia, main->MenuZasoby, "ZmienRodzaj")();
             },
             typing<TRodzajDodaj>(kindEdits(), chooseReference), typed<TRodzajDodaj>(kindEdits(), referenceKept),
             button(&TRodzajDodaj::Zapisz), button(&TRodzajDodaj::Anuluj), "Rodzaj tłumaczenia nie został zapisany.",
             [this] {
                 EXPECT_EQ(kind(jezyk), "IT-PL/włoski/polski/52.50/2/strona 'A4'");
                 EXPECT_EQ(readFile(szablony + jezyk + ".doc"), reference);
             }},
            {"Zmień dane tłumacza", "TDaneTlumacza", command(main->Tlumacz, main->MenuZasoby, "ZmienDaneTlumacza"),
             typing<TDaneTlumacza>(translatorEdits()), typed<TDaneTlumacza>(translatorEdits()),
             button(&TDaneTlumacza::Zapisz), button(&TDaneTlumacza::Anuluj), "Dane tłumacza nie zostały zapisane.",
             [this] {
                 for (const Edit<TDaneTlumacza>& e : translatorEdits()) {
                     const QString column = (DaneTlumacza->*e.edit)->objectName();
                     EXPECT_EQ(scalar("SELECT " + column + " FROM Tlumacz"), e.value) << column.toStdString();
                 }
                 auto* page = main->Tlumacz->findChild<QLabel*>("DBNazwisko");
                 ASSERT_TRUE(page);
                 EXPECT_EQ(page->text(), "D'Ambrosio-Źdźbło");
             }},
        };
    }

    // Runs `road` on a full disk: the box, then the dialog again with everything typed and
    // nothing of it stored; `second` answers that showing (the disk as it then is up to it).
    void failOnce(const Road& road, const std::function<void(QDialog*, std::shared_ptr<void>&)>& second,
                  const std::function<std::shared_ptr<void>()>& disk = fullDisk) {
        testsupport::confirmOnFullDisk(*messages,
                                       {road.dialog, road.type, road.confirm, road.notStored,
                                        [this] { return state(); }, road.expectTyped},
                                       disk, road.start, second);
    }

    QString klient, kategoria, jezyk, szablony, wzor;
    QByteArray reference;
};

TEST_F(DictionaryStoreFailureTest, EachDialogWhoseStoringFailsComesBackAndStoresWhatWasTyped) {
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        failOnce(road, [&](QDialog* again, std::shared_ptr<void>& disk) {
            disk.reset(); // room made
            road.confirm(again)->click();
        });
        // The one box was the failure's.
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        road.expectStored();
    }
}

TEST_F(DictionaryStoreFailureTest, CancelledOnceItsStoringFailedItStoresNothing) {
    const QString before = state();
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.what);
        messages->clearRecord();
        failOnce(road, [&](QDialog* again, std::shared_ptr<void>& disk) {
            disk.reset();
            road.cancel(again)->click();
        });
        EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
        EXPECT_EQ(state(), before);
    }
}

// Room on the disk for the register's commits and the record of file work, not for the
// templates made larger than it.
constexpr long kRoom = 3 * 1024 * 1024;

// The template is part of what the kinds' dialog stores: when the copy of the reference
// document, or of Default.doc, cannot be made whole (a disk with room for the row and not for
// the template, a templates folder that cannot be written), nothing of the kind is stored and
// the dialog comes back with its template chosen; once the copy can be made, the kind is stored
// with it, and nothing of the failed copy is left.
TEST_F(DictionaryStoreFailureTest, KindWhoseTemplateCannotBeCopiedIsNotStoredAndComesBackWithIt) {
    ASSERT_LT(QFileInfo(databaseFile).size() + QFileInfo(databaseFile + "-wal").size(), kRoom / 2);
    writeReference(QByteArray(2 * kRoom, 'w'));
    QFile defaultDoc(szablony + "Default.doc");
    ASSERT_TRUE(defaultDoc.open(QIODevice::WriteOnly));
    defaultDoc.write(QByteArray(2 * kRoom, 'd'));
    defaultDoc.close();

    std::vector<Road> kinds;
    for (const Road& r : roads())
        if (r.dialog == "TRodzajDodaj") kinds.push_back(r);
    ASSERT_EQ(kinds.size(), 2u);
    Road withDefault = kinds[0];
    withDefault.what = "Nowy rodzaj (Default.doc)";
    withDefault.type = typing<TRodzajDodaj>(kindEdits());
    withDefault.expectTyped =
        typed<TRodzajDodaj>(kindEdits(), [](TRodzajDodaj* r) { EXPECT_EQ(r->DokumentReferencyjny->text(), ""); });
    withDefault.expectStored = [this] {
        const QString id = scalar("SELECT max(Id_Jezyk) FROM Jezyk");
        EXPECT_EQ(kind(id), "IT-PL/włoski/polski/52.50/2/strona 'A4'");
        EXPECT_EQ(readFile(szablony + id + ".doc"), QByteArray(2 * kRoom, 'd'));
    };
    kinds.push_back(withDefault);

    struct Disk {
        const char* what;
        std::function<std::shared_ptr<void>()> make;
        QString why; // the system's words, on the box's last line
    };
    const std::vector<Disk> disks = {
        {"a full disk", [] { return std::make_shared<testsupport::FileSizeLimit>(kRoom); },
         QString::fromLocal8Bit(std::strerror(EFBIG))},
        {"a templates folder that cannot be written",
         [this] { return std::make_shared<testsupport::ReadOnlyFolder>(szablony); }, QString()},
    };
    const bool canLock = testsupport::ReadOnlyFolder(szablony).ok();
    for (const Disk& disk : disks) {
        if (disk.why.isEmpty() && !canLock) continue; // no folder can be made unwritable here
        for (const Road& road : kinds) {
            SCOPED_TRACE(std::string(disk.what) + ": " + road.what);
            messages->clearRecord();
            failOnce(
                road,
                [&](QDialog* again, std::shared_ptr<void>& made) {
                    const QString text = messages->boxes.at(0).text;
                    EXPECT_TRUE(
                        text.startsWith("Rodzaj tłumaczenia nie został zapisany.\n\n"
                                        "Nie udało się zapisać szablonu rodzaju tłumaczenia " +
                                        szablony))
                        << text.toStdString();
                    EXPECT_TRUE(disk.why.isEmpty() || text.endsWith("\n" + disk.why)) << text.toStdString();
                    made.reset(); // room made, the folder writable again
                    road.confirm(again)->click();
                },
                disk.make);
            EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
            road.expectStored();
            EXPECT_EQ(QDir(szablony).entryList({"*.tmp-*"}, QDir::Files), QStringList());
            EXPECT_FALSE(QFile::exists(programFolder + "travenko.journal"));
        }
    }
}

// A chosen reference document that the user cannot read, or that cannot even be looked at (its
// folder cannot be searched), is neither taken for one that is not there nor for a disk without
// room: nothing of the kind is stored, the box names reading that file as the cause, and the
// dialog comes back with everything typed and the document chosen; once the file can be read,
// the kind is stored with it.
TEST_F(DictionaryStoreFailureTest, KindWhoseReferenceDocumentCannotBeReadIsNotStoredAndComesBackWithIt) {
    const QString closed = programFolder + "dokumenty/";
    ASSERT_TRUE(QDir().mkpath(closed));
    std::vector<Road> kinds;
    for (const Road& r : roads())
        if (r.dialog == "TRodzajDodaj") kinds.push_back(r);
    ASSERT_EQ(kinds.size(), 2u);
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char* what;
        QString reference;
        QString unreadable; // what is made unreadable: the document, or its folder
    } cases[] = {
        {"a document that cannot be read", programFolder + "wzor.doc", programFolder + "wzor.doc"},
        {"a document in a folder that cannot be searched", closed + "wzor.doc", closed},
    };
    for (const auto& c : cases) {
        wzor = c.reference;
        writeReference("{\\rtf1 wzór}");
        if (!testsupport::UnreadableFile(c.unreadable).ok()) continue; // nothing is unreadable here
        for (const Road& road : kinds) {
            SCOPED_TRACE(std::string(c.what) + ": " + road.what);
            messages->clearRecord();
            failOnce(
                road,
                [&](QDialog* again, std::shared_ptr<void>& unreadable) {
                    EXPECT_EQ(messages->boxes.at(0).text,
                              "Rodzaj tłumaczenia nie został zapisany.\n\n"
                              "Nie udało się zapisać szablonu rodzaju tłumaczenia: nie można odczytać wybranego "
                              "dokumentu referencyjnego\n" +
                                  wzor +
                                  "\nSprawdź, czy ten plik można odczytać (jego uprawnienia i uprawnienia jego "
                                  "folderów), a potem zapisz rodzaj ponownie.\n" +
                                  denied);
                    unreadable.reset(); // the file can be read again
                    road.confirm(again)->click();
                },
                [&] { return std::make_shared<testsupport::UnreadableFile>(c.unreadable); });
            EXPECT_EQ(messages->boxes.size(), 1u) << messages->texts().join("\n").toStdString();
            road.expectStored();
            EXPECT_EQ(QDir(szablony).entryList({"*.tmp-*"}, QDir::Files), QStringList());
            EXPECT_FALSE(QFile::exists(programFolder + "travenko.journal"));
        }
    }
}

} // namespace
