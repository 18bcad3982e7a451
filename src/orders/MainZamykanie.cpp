// Pricing and closing the current register entry, and the roll-up of its order.
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include "app/URepertorium.h"
#include "data/SqlText.h"
#include "orders/EntryFiles.h"
#include "orders/Settings.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/Wycena.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Services.h"

// "Wyceń/zakończ dokument": prices and closes the current entry of the register list; its
// order's amount due becomes the sum of its entries' fees, and the order is closed when none
// of them is open any more.
void TRepertoriumTlumacza::Zamknijdokument1Click() {
    // 1 and 2.
    const bool naZlecenia = orders::settingOn(QStringLiteral("ZZPoZakonczeniuZlecenia"));
    if (!System->currentWidget() || System->currentWidget()->objectName() != QStringLiteral("Repertorium")) return;

    // 3. Written and oral entries only (a refusal, or an empty list, does nothing).
    auto field = [this](const char* name) { return QRepertorium->FieldByName(QString::fromLatin1(name)); };
    const int rodzaj = field("Rodzaj").AsInteger();
    if (rodzaj != 1 && rodzaj != 2) return;
    const int idRepertorium = field("id_repertorium").AsInteger();
    const int idZlecenia = field("id_zlecenie").AsInteger();
    const bool ustne = rodzaj == 2;

    // The entry's UPDATE from what the dialog holds, read after its confirmation.
    QDialog* dialog = nullptr;
    QLabel* odp = nullptr;
    std::function<QStringList()> wpis;
    bool* ponownie = nullptr;
    if (!ustne) {
        // 4 to 6. The document and its pricing: as priced before, or from the pair's rate.
        TZakoncz* z = Zakoncz;
        z->ZNazwa->setText(field("Kategoria").AsString());
        z->ZZleceniodawca->setText(field("Nazwisko").AsString());
        z->ZInstytucja->setText(field("DokumentInstytucja").AsString());
        z->ZOznaczenie->setText(field("DokumentOznaczenie").AsString());
        if (field("PobraneWynagrodzenie").AsFloat() > 0) {
            z->UstawPole(z->ZLDodEgzemplarzy, QString::number(field("PisemneLiczbaEgzemplarzy").AsLargeInt() - 1));
            z->UstawPole(z->ZLStron, field("PisemneLiczbaStron").AsString());
            z->UstawKwote(z->ZStawka, z->ZStawkaGr, field("PobraneWynagrodzenieJednostkowe").AsFloat());
            z->UstawKwote(z->ZPWynagrodzenie, z->ZPWynagrodzenieGr, field("PobraneWynagrodzenieDokument").AsFloat());
            z->UstawKwote(z->ZLEgzemplarzy, z->ZLEgzemplarzyGr, field("PobraneWynagrodzenieDodatkowe").AsFloat());
            z->UstawKwote(z->ZRazem, z->ZRazemGr, field("PobraneWynagrodzenie").AsFloat());
        } else {
            z->UstawPole(z->ZLDodEgzemplarzy, QStringLiteral("0"));
            z->UstawPole(z->ZLStron, QStringLiteral("0"));
            z->UstawKwote(z->ZStawka, z->ZStawkaGr, field("Stawka").AsFloat());
            z->UstawPole(z->ZPWynagrodzenie, QStringLiteral("0"));
            z->UstawPole(z->ZPWynagrodzenieGr, QStringLiteral("00"));
            z->UstawPole(z->ZLEgzemplarzy, QStringLiteral("0"));
            z->UstawPole(z->ZLEgzemplarzyGr, QStringLiteral("00"));
            z->UstawPole(z->ZRazem, QStringLiteral("0"));
            z->UstawPole(z->ZRazemGr, QStringLiteral("00"));
        }
        dialog = z;
        odp = z->Odp;
        ponownie = &z->Ponownie;
        // 8. A field that is no whole number (only the hand-typed total can be one) ends the
        // command before anything is stored.
        wpis = [z] {
            const int strony = orders::readCount(z->ZLStron);
            const qint64 egzemplarze = qint64(orders::readCount(z->ZLDodEgzemplarzy)) + 1;
            const qint64 stawka = orders::readAmount(z->ZStawka, z->ZStawkaGr);
            const qint64 wynagrodzenie = orders::readAmount(z->ZPWynagrodzenie, z->ZPWynagrodzenieGr);
            const qint64 dodatkowe = orders::readAmount(z->ZLEgzemplarzy, z->ZLEgzemplarzyGr);
            const qint64 razem = orders::readAmount(z->ZRazem, z->ZRazemGr);
            return QStringList{QStringLiteral("UPDATE Repertorium SET Zamkniete=true,PisemneLiczbaStron=") +
                               data::sqlInt(strony) + QStringLiteral(",PisemneLiczbaEgzemplarzy=") +
                               data::sqlInt(egzemplarze) + QStringLiteral(",PobraneWynagrodzenie=") +
                               data::sqlAmount(razem) + QStringLiteral(",PobraneWynagrodzenieJednostkowe=") +
                               data::sqlAmount(stawka) + QStringLiteral(",PobraneWynagrodzenieDokument=") +
                               data::sqlAmount(wynagrodzenie) + QStringLiteral(",PobraneWynagrodzenieDodatkowe=") +
                               data::sqlAmount(dodatkowe)};
        };
    } else {
        // 12 and 13. The interpreting: place, scope, duration and fee.
        TZakonczUstne* z = ZakonczUstne;
        z->ZZleceniodawca->setText(field("Nazwisko").AsString());
        z->Miejsce->setText(field("UstneMiejsce").AsString());
        z->Zakres->setText(field("UstneZakres").AsString());
        z->CzasTrwania->setText(field("UstneCzasTrwania").AsString());
        const orders::AmountPair fee = orders::splitStoredAmount(field("PobraneWynagrodzenie").AsFloat());
        z->ZPWynagrodzenie->setText(fee.zlote);
        z->ZPWynagrodzenieGr->setText(fee.grosze);
        dialog = z;
        odp = z->Odp;
        // 14.
        wpis = [z] {
            const qint64 wynagrodzenie = orders::readAmount(z->ZPWynagrodzenie, z->ZPWynagrodzenieGr);
            return QStringList{QStringLiteral("UPDATE Repertorium SET Zamkniete=true,UstneMiejsce=") +
                               data::sqlText(z->Miejsce->text()) + QStringLiteral(",UstneZakres=") +
                               data::sqlText(z->Zakres->text()) + QStringLiteral(",UstneCzasTrwania=") +
                               data::sqlText(z->CzasTrwania->text()) + QStringLiteral(",PobraneWynagrodzenie=") +
                               data::sqlAmount(wynagrodzenie)};
        };
    }

    // 7, 8, 14 and 9a to 9c: the entry and its order's roll-up are stored together or not at
    // all; the dialog is shown again, with everything as typed, while they cannot be.
    TRozliczenieZlecenia rozliczenie;
    bool pokazany = false;
    do {
        if (ponownie) *ponownie = pokazany;
        pokazany = true;
        odp->setText(QStringLiteral("0"));
        platform::Services::messages().ExecModal(dialog);
        if (odp->text() != QStringLiteral("1")) return;
    } while (!orders::storedWhole(QStringLiteral("Wpis nie został zamknięty."), nullptr, [&] {
        const QStringList linie = wpis() << QStringLiteral("WHERE id_repertorium=") + data::sqlInt(idRepertorium);
        platform::TTransaction transakcja;
        SQL->DatabaseName = QStringLiteral("RepertoriumDB");
        platform::TStrings& s = SQL->Slot(0);
        s.Clear();
        for (const QString& line : linie) s.Add(line);
        SQL->ExecSQL(0);
        rozliczenie = ZapiszRozliczenie(idZlecenia, ustne);
        transakcja.Commit();
    }));

    // 9d.
    QRepertorium->Close();
    QRepertorium->Open();
    QZlecenia->Close();
    QZlecenia->Open();

    // 10 and 11. The last open entry closed the order.
    if (rozliczenie.Otwarte == 0) {
        if (naZlecenia) System->setCurrentWidget(Zlecenia);
        platform::Services::messages().MessageBox(
            QStringLiteral(
                "Zamknięto ostatni dokument zlecenia.\nZlecenie zostało ukończone.\n \nKwota netto do zapłaty: ") +
                data::KwotaZGroszy(rozliczenie.DoZaplaty) + QStringLiteral("zł"),
            QStringLiteral("Zlecenie"), platform::MB_OK | platform::MB_ICONINFORMATION);
    }
    ASK->Close();
}

TRepertoriumTlumacza::TRozliczenieZlecenia TRepertoriumTlumacza::ZapiszRozliczenie(int IdZlecenia, bool Zaplacone) {
    const TRozliczenieZlecenia rozliczenie = RozliczZlecenie(IdZlecenia);
    const QString doZaplaty = data::sqlAmount(rozliczenie.DoZaplaty);
    SQL->DatabaseName = QStringLiteral("RepertoriumDB");
    platform::TStrings& s = SQL->Slot(0);
    s.Clear();
    if (rozliczenie.Otwarte != 0) s.Add(QStringLiteral("UPDATE Zlecenie SET DoZaplaty=") + doZaplaty);
    else if (!Zaplacone)
        s.Add(QStringLiteral("UPDATE Zlecenie SET DoZaplaty=") + doZaplaty + QStringLiteral(",Zamkniete=true"));
    else
        s.Add(QStringLiteral("UPDATE Zlecenie SET Zaplacone=true,DoZaplaty=") + doZaplaty +
              QStringLiteral(",Zamkniete=true"));
    s.Add(QStringLiteral("WHERE id_zlecenie=") + data::sqlInt(IdZlecenia));
    SQL->ExecSQL(0);
    return rozliczenie;
}

// "Drukuj i zakończ dokument": the document goes to the printer whether or not the closing is
// then confirmed.
void TRepertoriumTlumacza::DrukujZakonczDokumentClick() {
    DrukujDokumentClick();
    Zamknijdokument1Click();
}
