#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The window "Dane tłumacza": the translator's particulars, one edit per column of Tlumacz,
// named as the column. Filled from the row each time the command starts (not when it comes back
// after a store that failed); Odp "1" saves.
class TDaneTlumacza : public QDialog {
    Q_OBJECT
public:
    explicit TDaneTlumacza(QWidget* parent = nullptr);
    ~TDaneTlumacza() override;

    // "Dane osobowe:"
    QLineEdit* Imie = nullptr;
    QLineEdit* Nazwisko = nullptr;
    QLineEdit* DataUrodzenia = nullptr; // free text
    QLineEdit* MiejsceUrodzenia = nullptr;
    QLineEdit* Obywatelstwo = nullptr;
    // "Adres zamieszkania"
    QLineEdit* ZamieszkanieAdres = nullptr;
    QLineEdit* ZamieszkanieKodPocztowy = nullptr;
    QLineEdit* ZamieszkanieMiejscowosc = nullptr;
    // "Dane firmy"
    QLineEdit* KorespondencjaFirma = nullptr;
    QLineEdit* KorespondencjaNIP = nullptr;
    QLineEdit* KorespondencjaAdres = nullptr;
    QLineEdit* KorespondencjaKodPocztowy = nullptr;
    QLineEdit* KorespondencjaMiejscowosc = nullptr;
    QLineEdit* KorespondencjaEmail = nullptr;
    // "Identyfikator agenta"
    QLineEdit* Agent = nullptr; // always the text of a whole number
    QLineEdit* AgentEmail = nullptr;

    QPushButton* Zapisz = nullptr;
    QPushButton* Anuluj = nullptr;
    QLabel* Odp = nullptr; // hidden result label: "0" preset by the caller, "1" confirmed

    void ZapiszClick();
    void AnulujClick();
    // On every change of Agent: a text that is not a whole number (or is -1) becomes "0".
    void AgentChange();
};

extern TDaneTlumacza* DaneTlumacza;
