#pragma once
// The order dialog: a written order put together while its placeholder order is open — the
// two dates, the client, the documents (register entries of the placeholder, written to the
// database the moment they are added, changed or removed, through the dialog's own statement
// runner) and the attachments staged in Data/TEMP/. It answers through `Odp`: "1" confirmed,
// "2" confirmed and to be sent at once, "0" cancelled; the order command does the rest.
// The placeholder order's id is the dialog's Tag.
#include <QDialog>
#include <vector>
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Messages.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TZlecenie : public QDialog {
    Q_OBJECT
public:
    explicit TZlecenie(QWidget* parent = nullptr);
    ~TZlecenie() override;

    // group "Czas realizacji"
    QDateEdit* DataPrzyjecia = nullptr;
    QDateEdit* DataWydania = nullptr;
    QPushButton* SpeedButton1 = nullptr;   // "Jutro"
    QPushButton* SpeedButton2 = nullptr;   // "Pojutrze"
    QPushButton* SpeedButton9 = nullptr;   // "Później"
    // group "Klient"
    QLineEdit* NazwiskoImie = nullptr;
    QLineEdit* Adres = nullptr;
    QLineEdit* Telefon = nullptr;
    QLabel* id_klient = nullptr;           // hidden: the chosen client's id, "?" when none
    QPushButton* SpeedButton3 = nullptr;   // "Wybierz klienta"
    // documents
    platform::TDBGrid* DBGrid1 = nullptr;
    QPushButton* BDodaj = nullptr;
    QPushButton* BZmien = nullptr;
    QPushButton* BUsun = nullptr;
    // attachments
    QTreeWidget* LV = nullptr;
    QPushButton* PDodaj = nullptr;
    QPushButton* PUsun = nullptr;
    QPushButton* PPokaz = nullptr;
    platform::TOpenDialog Open;
    // group "Podsumowanie"
    QLineEdit* Numer = nullptr;            // the order number, "-" and the year
    QLineEdit* Zalacznikow = nullptr;      // number of attachments
    QPushButton* SpeedButton7 = nullptr;   // "Wprowadź zlecenie"
    QPushButton* SpeedButton8 = nullptr;   // "Anuluj"
    QLabel* Odp = nullptr;

    platform::TQuery* ASK = nullptr;       // the placeholder order's documents
    platform::TUpdateSQL* SQL = nullptr;   // the dialog's own statement runner
    std::vector<int> IdKategorii;          // ids behind the document dialog's boxes
    std::vector<int> IdJezykow;

    // Fills the attachment list with the staged files that match `mask` (a full path with a
    // file pattern, in practice Path + "Data/TEMP/*.*").
    void WyswietlTEMP(const QString& mask);

    void SpeedButton3Click();
    void BDodajClick();
    void BZmienClick();
    void BUsunClick();
    void PDodajClick();
    void PUsunClick();
    void PPokazClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton9Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void FormClose();
    void LVSelectItem();
    void LVEnter();
    void LVExit();
    void LVChange();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void reopenDocuments();
    QString stagingFolder() const;
};

extern TZlecenie* Zlecenie;
