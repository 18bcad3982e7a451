#pragma once
// The agent's order dialog "Zlecenie agenta": the dates, the client and the files that come
// with the order, staged in Data/TEMP/. A caller sets Odp to "0", shows it modally and reads
// Odp ("1" entered, "2" entered and to be sent, anything else cancelled), id_klient, the two
// dates and what is staged. It is created at start-up with the other windows.
#include <QDialog>
#include "platform/Messages.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

class TAgentNoweZlecenie : public QDialog {
    Q_OBJECT
public:
    explicit TAgentNoweZlecenie(QWidget* parent = nullptr);
    ~TAgentNoweZlecenie() override;

    // group "Czas realizacji"
    QDateEdit* DataPrzyjecia = nullptr;
    QDateEdit* DataWydania = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Jutro"
    QPushButton* SpeedButton2 = nullptr; // "Pojutrze"
    QPushButton* SpeedButton9 = nullptr; // "Poźniej"
    // group "Klient"
    QLineEdit* NazwiskoImie = nullptr;
    QLineEdit* Adres = nullptr;
    QLineEdit* Telefon = nullptr;
    QLabel* id_klient = nullptr;         // the chosen client's id, "?" when none
    QPushButton* SpeedButton3 = nullptr; // "Znajdź"
    // group "Podsumowanie"
    QLineEdit* Numer = nullptr;
    QLineEdit* Zalacznikow = nullptr; // number of staged files
    // the staged files
    QTreeWidget* LV = nullptr;
    QPushButton* Odswiez = nullptr;
    QPushButton* PUsun = nullptr;
    QPushButton* PPokaz = nullptr;
    QPushButton* PDodaj = nullptr;
    // answer
    QPushButton* Anuluj = nullptr;
    QPushButton* Wprowadz = nullptr;
    QPushButton* WprowadzWyslij = nullptr;
    QLabel* Odp = nullptr;
    platform::TOpenDialog Open;
    QTimer* Timer = nullptr; // 5 s, disabled: its tick refreshes the list

    // Lists the staged entries that match `mask` (a folder and a file pattern): plain,
    // read-only and hidden files; their number goes into Zalacznikow.
    void WyswietlTEMP(const QString& mask);

    void ZalacznikowChange();
    void PDodajClick();
    void PPokazClick();
    void PUsunClick();
    void OdswiezClick();
    void LVEnter();
    void LVSelectItem();
    void LVExit();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton9Click();
    void SpeedButton3Click();
    void WprowadzClick();
    void WprowadzWyslijClick();
    void AnulujClick();
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    // Closes with `odp` when a client is chosen; otherwise says what is missing.
    void confirm(const QString& odp);
};

extern TAgentNoweZlecenie* AgentNoweZlecenie;
