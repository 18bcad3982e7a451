/*
 * Builds the order tests' starting state and drives the program's dialogs as a user would. SetUp
 * seeds one client, two categories and two language pairs with their template files; startSeeded
 * then answers the first-run dialog and checks the stored numbers. The dialog helpers keep one
 * order: a handler for the modal dialog (or a file to choose) is queued on messages first, and
 * only then is the button that opens it clicked, so the handler runs once the dialog appears. The
 * free functions type texts and dates key by key into the edits, and dateCases lists date inputs
 * with the box or stored text each one gives.
 */
#include "OrdersFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "app/URepertorium.h"
#include "dictionaries/USzukajKlienta.h"
#include "orders/DateMaskEdit.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UFirstTime.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"

namespace orderstest {

void OrdersFixture::SetUp() {
    AppFixture::SetUp();
    szablony = programFolder + "Data/Szablony/";
    temp = programFolder + "Data/TEMP/";
    // cleanPath folds the "..", so this folder sits beside the program folder; the trailing slash
    // lets file names be appended directly.
    outside = QDir::cleanPath(programFolder + "../outside") + "/";
    QDir().mkpath(outside);

    exec(
        "INSERT INTO Klient (Nazwisko, Imie, Miejscowosc, Ulica, Dom, Lokal, Telefon) "
        "VALUES ('Kowalski', 'Jan', 'Kraków', 'Długa', '5', '3', '600100200')");
    // The ids are read back by name rather than assumed, because the database gives the rows their
    // ids.
    klientId = idOf("SELECT Id_Klient FROM Klient WHERE Nazwisko='Kowalski'");
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Dyplom')");
    exec("INSERT INTO Kategoria (Kategoria) VALUES ('Akt urodzenia')");
    katDyplom = idOf("SELECT Id_Kategoria FROM Kategoria WHERE Kategoria='Dyplom'");
    katAkt = idOf("SELECT Id_Kategoria FROM Kategoria WHERE Kategoria='Akt urodzenia'");
    exec(
        "INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) "
        "VALUES ('ANG', 'angielski', 'polski', 45.5, 1, 'strona')");
    exec(
        "INSERT INTO Jezyk (Skrot, JezykSrc, JezykDest, Stawka, StawkaIlosc, StawkaZa) "
        "VALUES ('NIEM', 'niemiecki', 'polski', 40, 1, 'strona')");
    jezykAng = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='ANG'");
    jezykNiem = idOf("SELECT Id_Jezyk FROM Jezyk WHERE Skrot='NIEM'");
    // The pairs' templates: one of its own, one a copy of Default.doc, as a pair created
    // without a reference document gets.
    writeFile(szablony + QString::number(jezykAng) + ".doc", "{\\rtf1 szablon angielski}");
    // readFile gives an empty array when Default.doc cannot be opened, so the copy is then an
    // empty file.
    writeFile(szablony + QString::number(jezykNiem) + ".doc", readFile(szablony + "Default.doc"));
}

void OrdersFixture::startSeeded(int numerAll, int numer) {
    // Queued before startProgram so the handler answers TFirstTime when start-up opens it; [=]
    // copies both numbers into the handler, and RBNumer is clicked before the two numbers are
    // typed.
    messages->expectModal("TFirstTime", [=](QDialog* d) {
        auto* f = static_cast<TFirstTime*>(d);
        f->RBNumer->click();
        f->NumerAll->setText(QString::number(numerAll));
        f->Numer->setText(QString::number(numer));
        f->OK->click();
    });
    startProgram();
    ASSERT_EQ(messages->modalsShown, QStringList{"TFirstTime"});
    // The seeded numbers must be stored in Repertorium: with the defaults the text is "0/0", with
    // startSeeded(5000, 100) it is "5000/100".
    ASSERT_EQ(scalar("SELECT NumerAll || '/' || Numer FROM Repertorium"), QString("%1/%2").arg(numerAll).arg(numer));
    ASSERT_FALSE(FirstTime->isVisible());
    // Cleared so a test's checks of messages see only what happens after start-up.
    messages->clearRecord();
}

void OrdersFixture::writeFile(const QString& path, const QByteArray& content) {
    // Missing parent folders are made first; on a failed open the ASSERT returns from writeFile
    // only, leaving the test marked failed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(content);
}

QByteArray OrdersFixture::readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// False for folders as well as for paths that do not exist.
bool OrdersFixture::fileExists(const QString& path) { return QFileInfo(path).isFile(); }

void OrdersFixture::pickClient(TZlecenie* z, const QString& namePrefix) { pickClient(z->SpeedButton3, namePrefix); }

void OrdersFixture::pickClient(QPushButton* wybierzKlienta, const QString& namePrefix) {
    // The name is typed with keyClicks so the picker's edit reacts as to a user; the handler is
    // queued before the click below opens the picker.
    messages->expectModal("TSzukajKlienta", [namePrefix](QDialog* d) {
        auto* picker = static_cast<TSzukajKlienta*>(d);
        picker->KNazwa->clear();
        QTest::keyClicks(picker->KNazwa, namePrefix);
        picker->SpeedButton3->click();
    });
    wybierzKlienta->click();
}

// Types a text key by key (QTest types only ASCII keys; other letters come as typed input).
void typeInto(QLineEdit* e, const QString& text) {
    // Selecting all makes the first key replace the old text; an empty text sends no key, so del
    // removes the selection instead.
    e->selectAll();
    if (text.isEmpty()) e->del();
    for (const QChar c : text) {
        // Letters such as "ó" in "USC Kraków" are inserted at the cursor; every other character
        // goes through a real key press.
        if (c.unicode() < 128) QTest::keyClick(e, c.toLatin1());
        else e->insert(QString(c));
    }
}

void typeDate(TDateMaskEdit* e, const QString& shown) {
    for (int i = 0; i < shown.size(); ++i) {
        // Places 2 and 5 are the separators of "dd mm yyyy", and "_" leaves its place as it is:
        // "_3 1_ 2026" presses keys at places 1, 3, 6, 7, 8 and 9.
        if (i == 2 || i == 5 || !shown[i].isDigit()) continue;
        // The cursor is set before each key, so each digit lands at its own place whatever the
        // edit did with the cursor after the previous key.
        e->setCursorPosition(i);
        QTest::keyClick(e, shown[i].toLatin1());
    }
}

std::vector<DateCase> dateCases() {
    const QString f = QStringLiteral("Data wydania dokumentu: ");
    const auto day = [&](const char* d) {
        return f + QStringLiteral("dzień %1 nie istnieje (dni miesiąca mają numery od 01 do 31).").arg(d);
    };
    const auto month = [&](const char* m) {
        return f + QStringLiteral("miesiąc %1 nie istnieje (miesiące mają numery od 01 do 12).").arg(m);
    };
    const auto pastEnd = [&](const char* text) { return f + QString::fromUtf8(text); };
    // Refusing cases have an empty stored text, passing ones an empty refusal; "99 99 2026"
    // refuses with both lines joined by "\n", and a passing date stores each blank place as a
    // space, e.g. "3_ 12 2026" gives "3 -12-2026".
    return {
        {"00 12 2026", day("00"), ""},
        {"32 12 2026", day("32"), ""},
        {"15 13 2026", month("13"), ""},
        {"15 00 2026", month("00"), ""},
        {"99 99 2026", day("99") + "\n" + month("99"), ""},
        {"31 04 2026", pastEnd("miesiąc 04 roku 2026 ma 30 dni, nie ma w nim dnia 31."), ""},
        {"29 02 2025", pastEnd("miesiąc 02 roku 2025 ma 28 dni, nie ma w nim dnia 29."), ""},
        {"29 02 1900", pastEnd("miesiąc 02 roku 1900 ma 28 dni, nie ma w nim dnia 29."), ""},
        // The year blank or not typed whole: February of a leap year.
        {"30 02 ____", pastEnd("miesiąc 02 ma najwyżej 29 dni, nie ma w nim dnia 30."), ""},
        {"31 06 20__", pastEnd("miesiąc 06 ma 30 dni, nie ma w nim dnia 31."), ""},
        {"__ 13 ____", month("13"), ""},
        // A day typed with one digit is that digit.
        {"0_ 12 2026", day("0"), ""},
        {"_0 __ 2026", day("0"), ""},
        {"29 02 2028", "", "29-02-2028"},
        {"29 02 2000", "", "29-02-2000"},
        {"31 12 2026", "", "31-12-2026"},
        {"29 02 ____", "", "29-02-    "},
        {"29 02 20__", "", "29-02-20  "},
        {"__ 12 2026", "", "  -12-2026"},
        {"__ __ 2026", "", "  -  -2026"},
        {"31 __ 2026", "", "31-  -2026"},
        {"3_ 12 2026", "", "3 -12-2026"},
        {"_3 1_ 2026", "", " 3-1 -2026"},
    };
}

// The document dialog and the one-document order dialog name their document fields alike.
template <typename Dialog>
static void fillDocumentFields(testsupport::ScriptedMessages* messages, Dialog* d, const DocumentInput& doc) {
    // findText gives -1 for a text not in the list, which leaves the combo with no current item.
    d->Jezyk->setCurrentIndex(d->Jezyk->findText(doc.jezyk));
    d->Kategoria->setCurrentIndex(d->Kategoria->findText(doc.kategoria));
    // czynnosc is the activity's item index, not its text.
    d->Czynnosc->setCurrentIndex(doc.czynnosc);
    typeInto(d->DokumentOznaczenie, doc.oznaczenie);
    typeInto(d->DokumentInstytucja, doc.instytucja);
    // The cursor goes to the start so the digits of doc.data ("12032007") fill the date from its
    // first place; keyClicks is used here, not typeInto, so the mask is not selected and deleted.
    d->DokumentData->setCursorPosition(0);
    QTest::keyClicks(d->DokumentData, doc.data);
    typeInto(d->DokumentUwagi, doc.uwagi);
    if (!doc.szablon.isEmpty()) {
        // The file is queued before SzablonWybierz is clicked, so the file dialog it opens gets
        // that answer.
        messages->chooseFile(doc.szablon);
        d->SzablonWybierz->click();
    }
    // Clicked only when its state differs, so the switch ends as doc.priced asks whatever state
    // the dialog opened with.
    if (doc.priced != d->WycenaButton->isChecked()) d->WycenaButton->click();
    const std::pair<QLineEdit*, QString> fields[] = {{d->ZLStron, doc.strony},        {d->ZStawka, doc.stawka},
                                                     {d->ZStawkaGr, doc.stawkaGr},    {d->ZLDodEgzemplarzy, doc.kopie},
                                                     {d->ZLEgzemplarzy, doc.kopiaZl}, {d->ZLEgzemplarzyGr, doc.kopiaGr},
                                                     {d->ZRazem, doc.razem},          {d->ZRazemGr, doc.razemGr}};
    // Only non-empty texts are typed, so a field left empty keeps what the dialog put there;
    // ZRazem keeps its computed total unless razem is given.
    for (const auto& [edit, text] : fields)
        if (!text.isEmpty()) typeInto(edit, text);
}

void OrdersFixture::fillDocument(TDokumentDodaj* d, const DocumentInput& doc) { fillDocumentFields(messages, d, doc); }

void OrdersFixture::fillDocument(TZlecenie1* d, const DocumentInput& doc) { fillDocumentFields(messages, d, doc); }

void OrdersFixture::addDocument(TZlecenie* z, const DocumentInput& doc) {
    // doc is copied into the handler, which runs later when BDodaj opens the dialog; this is
    // captured for fillDocument.
    messages->expectModal("TDokumentDodaj", [this, doc](QDialog* d) {
        auto* dd = static_cast<TDokumentDodaj*>(d);
        fillDocument(dd, doc);
        dd->Dodaj->click();
    });
    z->BDodaj->click();
}

void OrdersFixture::attach(TZlecenie* z, const QString& file) {
    // The file is queued before PDodaj is clicked, so the file dialog it opens gets that answer.
    messages->chooseFile(file);
    z->PDodaj->click();
}

DocumentInput OrdersFixture::priced(const QString& oznaczenie, const QString& strony, const QString& stawka,
                                    const QString& gr) {
    // Only the pricing fields are set; the rest keep DocumentInput's defaults, such as "angielski
    // -> polski" and "Akt urodzenia".
    DocumentInput d;
    d.oznaczenie = oznaczenie;
    d.priced = true;
    d.strony = strony;
    d.stawka = stawka;
    d.stawkaGr = gr;
    return d;
}

void OrdersFixture::newOrder(const std::function<void(TZlecenie*)>& script) {
    messages->expectModal("TZlecenie", [script](QDialog* d) { script(static_cast<TZlecenie*>(d)); });
    // Looked up by object name; a missing command fails the test here before anything is
    // triggered.
    auto* command = main->findChild<QAction*>("FunkcjeNoweZlecenie");
    ASSERT_NE(command, nullptr);
    command->trigger();
}

} // namespace orderstest
