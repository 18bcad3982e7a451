#pragma once
// What the order dialogs have in common: the group "Czas realizacji" with its date shortcuts,
// the group "Klient" with the client picker, the hidden answer `Odp` that closing the window
// by its frame turns into "0", and, for the written orders, the list of the attachments staged
// in Data/TEMP/ with its buttons.
#include <QDialog>
#include "platform/Messages.h"

class QBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TOknoZlecenia : public QDialog {
    Q_OBJECT
public:
    explicit TOknoZlecenia(QWidget* parent = nullptr);

    // group "Czas realizacji"
    QDateEdit* DataPrzyjecia = nullptr;
    QDateEdit* DataWydania = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Jutro"
    QPushButton* SpeedButton2 = nullptr; // "Pojutrze"
    QPushButton* SpeedButton9 = nullptr; // one day later
    // group "Klient"
    QLineEdit* NazwiskoImie = nullptr;
    QLineEdit* Adres = nullptr;
    QLineEdit* Telefon = nullptr;
    QLabel* id_klient = nullptr;         // hidden: the chosen client's id, "?" when none
    QPushButton* SpeedButton3 = nullptr; // "Wybierz klienta"
    QLabel* Odp = nullptr;               // the answer: "1" confirmed, "0" cancelled

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton9Click();
    void SpeedButton3Click();
    // Run when the window closes by any means: `Odp` becomes "0" unless it confirms.
    void FormClose();

protected:
    // Adds both groups to `layout` and connects their buttons.
    void dodajDatyIKlienta(QBoxLayout* layout, const QString& labelPrzyjecia, const QString& labelWydania,
                           const QString& laterCaption, const QString& labelAdres, const QString& labelTelefon);
    // Adds the hidden answer label.
    void dodajOdp(QBoxLayout* layout);
    // The answer "2" (confirmed, to be sent at once) confirms too.
    bool m_odpWysylka = false;

    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
};

// A written order's dialog: the attachments are staged while it is open.
class TOknoZleceniaZZalacznikami : public TOknoZlecenia {
    Q_OBJECT
public:
    explicit TOknoZleceniaZZalacznikami(QWidget* parent = nullptr);

    QTreeWidget* LV = nullptr; // the staged attachments
    QPushButton* PDodaj = nullptr;
    QPushButton* PUsun = nullptr;
    QPushButton* PPokaz = nullptr;
    platform::TOpenDialog Open; // "Wybierz załącznik"

    // Fills the attachment list with the staged files that `mask` (a full path with a file
    // pattern, in practice Path + "Data/TEMP/*.*") finds.
    void WyswietlTEMP(const QString& mask);

    void PDodajClick();
    void PUsunClick();
    void PPokazClick();
    void LVSelectItem();
    void LVEnter();
    void LVExit();

protected:
    // The list with its buttons "Dodaj", "Usuń" and "Pokaż" below it, connected.
    QBoxLayout* zbudujZalaczniki(QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
};
