#pragma once
// The fixture of the order tests: the program started on a fresh installation with the
// numbering seeded through the first-run dialog, a client, two categories and two kinds of
// translation, and helpers that fill the order and document dialogs as a user does.
#include <QDialog>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>
#include "support/AppFixture.h"

class TDokumentDodaj;
class TZlecenie;
class TZlecenie1;

class QLineEdit;
class QPushButton;
class TDateMaskEdit;

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orderstest {

// Types a text key by key into an edit, replacing what it held.
void typeInto(QLineEdit* e, const QString& text);
// Types the digits of a date as shown ("__ 12 2026", any character at the separator places)
// into their places of an empty date edit, each at its own place; "_" leaves a place empty.
void typeDate(TDateMaskEdit* e, const QString& shown);

// What the user types into the document dialog.
struct DocumentInput {
    QString jezyk = QStringLiteral("angielski -> polski");
    QString kategoria = QStringLiteral("Akt urodzenia");
    int czynnosc = 0;
    QString oznaczenie = QStringLiteral("AU-1");
    QString instytucja = QStringLiteral("USC Kraków");
    QString data = QStringLiteral("12032007"); // digits typed into the date edit
    QString uwagi;
    bool priced = false;              // the pricing switch down
    QString strony, stawka, stawkaGr; // typed only when not empty
    QString kopie, kopiaZl, kopiaGr;
    QString razem, razemGr; // overwrite the total when not empty
    QString szablon;        // a template file chosen with "Wybierz"
};

// A date typed into the document's date edit ("_" a place left empty), the "Uwaga" box it
// gets on confirming (empty: it passes) and the text stored when it passes (separator "-").
struct DateCase {
    QString typed, refusal, stored; // refusal: the whole text of the box, "" when the date passes
};
// Days and months that no calendar has, February of leap and common years, places left blank.
std::vector<DateCase> dateCases();

class OrdersFixture : public testsupport::AppFixture {
protected:
    void SetUp() override;

    // Starts the program; the first-run dialog is answered with both numbers given.
    void startSeeded(int numerAll = 0, int numer = 0);
    // The id of a row found by a query's first column.
    int idOf(const QString& sql) { return scalar(sql).toInt(); }
    // Writes a file with the given text (folders created as needed).
    void writeFile(const QString& path, const QByteArray& content);
    QByteArray readFile(const QString& path);
    bool fileExists(const QString& path);

    // Scripts for the nested dialogs; each queues its dialog and then clicks what opens it.
    void pickClient(TZlecenie* z, const QString& namePrefix);
    // The same through any dialog's "Wybierz klienta" button.
    void pickClient(QPushButton* wybierzKlienta, const QString& namePrefix);
    void addDocument(TZlecenie* z, const DocumentInput& doc);
    void fillDocument(TDokumentDodaj* d, const DocumentInput& doc);
    void fillDocument(TZlecenie1* d, const DocumentInput& doc);
    void attach(TZlecenie* z, const QString& file);
    // A document of the given mark priced by its pages and the rate per page.
    static DocumentInput priced(const QString& oznaczenie, const QString& strony, const QString& stawka,
                                const QString& gr);

    // Runs "&Nowe zlecenie" from its menu item, the order dialog driven by `script`.
    void newOrder(const std::function<void(TZlecenie*)>& script);

    int klientId = 0;
    int jezykAng = 0;  // "angielski -> polski", template Data/Szablony/<id>.doc
    int jezykNiem = 0; // "niemiecki -> polski", its template a copy of Default.doc
    int katAkt = 0, katDyplom = 0;
    QString szablony; // Data/Szablony/
    QString temp;     // Data/TEMP/
    QString outside;  // a folder outside the program folder for files to attach
};

} // namespace orderstest
