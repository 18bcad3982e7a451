#pragma once
// The one-document order dialog: the two dates, the client, the one document with its
// individual template, the attachments staged in Data/TEMP/ and, while the switch "Wycena..."
// is down, the price worked out in whole grosze. It writes nothing to the database: the order
// command fills it, shows it and reads it back. It answers through `Odp`: "1" confirmed, "2"
// confirmed and to be sent at once, "0" cancelled. The placeholder order's id is its Tag.
#include "orders/PricingPanel.h"
#include "orders/UOknoZlecenia.h"
#include "platform/Database.h"
#include "platform/Messages.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDateMaskEdit;

class TZlecenie1 : public TOknoZleceniaZZalacznikami {
    Q_OBJECT
public:
    explicit TZlecenie1(QWidget* parent = nullptr);
    ~TZlecenie1() override;

    // group "Dokument"
    QComboBox* Czynnosc = nullptr;
    QComboBox* Jezyk = nullptr;     // ids in the main window's IdJezykow
    QComboBox* Kategoria = nullptr; // ids in the main window's IdKategorii
    QPushButton* BNowaKategoria = nullptr;
    QLineEdit* DokumentOznaczenie = nullptr;
    QLineEdit* DokumentInstytucja = nullptr;
    TDateMaskEdit* DokumentData = nullptr;
    QLineEdit* DokumentUwagi = nullptr;
    QPushButton* SzablonWybierz = nullptr;
    QPushButton* SzablonUsun = nullptr;
    QLabel* Szablon = nullptr; // the chosen template's full path
    // group "Wycena tłumaczenia"
    QGroupBox* WycenaGrupa = nullptr;
    QLineEdit* ZLDodEgzemplarzy = nullptr;
    QLineEdit* ZLEgzemplarzy = nullptr;
    QLineEdit* ZLEgzemplarzyGr = nullptr;
    QLineEdit* ZLStron = nullptr; // its Tag mutes the computations
    QLineEdit* ZStawka = nullptr;
    QLineEdit* ZStawkaGr = nullptr;
    QLineEdit* ZPWynagrodzenie = nullptr;
    QLineEdit* ZPWynagrodzenieGr = nullptr;
    QLineEdit* ZRazem = nullptr;
    QLineEdit* ZRazemGr = nullptr;
    // bottom panel
    QPushButton* ZlecenieDodaj = nullptr; // "Wprowadź zlecenie"
    QPushButton* ZlecenieAnuluj = nullptr;
    QPushButton* WycenaButton = nullptr; // toggle "Wycena..."

    platform::TOpenDialog OpenSzablon; // its FileName is the template the order stores
    platform::TQuery* ASK_Kategoria = nullptr;
    platform::TQuery* ASK_Jezyk = nullptr;

    // The priced fields as the order stores them; raises when one is not a whole number.
    orders::PricedFields CzytajWycene() const;

    void BNowaKategoriaClick();
    void SzablonWybierzClick();
    void SzablonUsunClick();
    void ZLStronChange();
    void ZLDodEgzemplarzyChange();
    void WycenaButtonClick();
    void ZlecenieDodajClick();
    void ZlecenieAnulujClick();

    // Sets a pricing field as the user's change would: its change handler runs.
    void UstawPole(QLineEdit* field, const QString& text);

private:
    void buildControls();
};

extern TZlecenie1* Zlecenie1;
