// The agent's order window "Zlecenie agenta", shown modally the way a caller would: the staged
// files of Data/TEMP/, the dates, the client and the answer in Odp.
#include <gtest/gtest.h>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include "ExchangeFixture.h"
#include "app/URepertorium.h"
#include "dictionaries/USzukajKlienta.h"
#include "exchange/UAgentNoweZlecenie.h"
#include "platform/Services.h"

namespace {

// Each test shares the window held in AgentNoweZlecenie and the recorded messages and shell calls
// of ExchangeFixture; the helpers below only read or select rows of its list LV.
class AgentTest : public exchangetest::ExchangeFixture {
protected:
    // Shows the window as a caller does and runs `script` on it; returns Odp.
    QString show(const std::function<void(TAgentNoweZlecenie*)>& script) {
        TAgentNoweZlecenie* a = AgentNoweZlecenie;
        // Odp is reset before each showing, so the returned text comes from this showing only, not
        // from an earlier case that confirmed with "1" or "2".
        a->Odp->setText("0");
        // The script has to be registered before ExecModal, because ExecModal blocks until the
        // window closes; the recorder runs the script once the window named TAgentNoweZlecenie is
        // up.
        messages->expectModal("TAgentNoweZlecenie", [&](QDialog*) { script(a); });
        platform::Services::messages().ExecModal(a);
        return a->Odp->text();
    }
    static QStringList listed(TAgentNoweZlecenie* a) {
        QStringList names;
        // Column 0 of the top-level rows, in the order the window shows them, so expected lists
        // are compared in that order.
        for (int i = 0; i < a->LV->topLevelItemCount(); ++i) names << a->LV->topLevelItem(i)->text(0);
        return names;
    }
    static void selectListed(TAgentNoweZlecenie* a, const QString& name) {
        const auto found = a->LV->findItems(name, Qt::MatchExactly);
        // Exactly one exact match is required, so a name listed twice fails here; the ASSERT only
        // leaves this helper, and the test then goes on.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        a->LV->setCurrentItem(found.first());
    }
};

TEST_F(AgentTest, StagedFilesAreListedAddedReplacedShownAndRemoved) {
    startSeeded();
    TAgentNoweZlecenie* a = AgentNoweZlecenie;
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), "Zlecenie agenta");
    // The 5000 ms timer exists but stays stopped while the window is hidden.
    EXPECT_EQ(a->Timer->interval(), 5000);
    EXPECT_FALSE(a->Timer->isActive());
    // Staged: a plain file, a hidden one and a file in a subfolder; outside, two files named
    // umowa.odt with different contents, to show replacement by name.
    writeFile(temp + "skan.pdf", "skan");
    writeFile(temp + ".ukryty", "ukryty");
    writeFile(temp + "folder/w.txt", "w folderze");
    writeFile(outside + "umowa.odt", "umowa 1");
    writeFile(outside + "inna/umowa.odt", "umowa 2");
    const QString odp = show([&](TAgentNoweZlecenie* d) {
        // Before Odśwież nothing is listed, the count label is empty and every action button is
        // off.
        EXPECT_EQ(d->Zalacznikow->text(), "");
        EXPECT_FALSE(d->Wprowadz->isEnabled());
        EXPECT_FALSE(d->WprowadzWyslij->isEnabled());
        EXPECT_FALSE(d->PUsun->isEnabled());
        // Odśwież: hidden files too, no folders.
        d->Odswiez->click();
        EXPECT_EQ(listed(d), (QStringList{".ukryty", "skan.pdf"}));
        EXPECT_EQ(d->Zalacznikow->text(), "2");
        EXPECT_TRUE(d->Wprowadz->isEnabled());
        EXPECT_TRUE(d->WprowadzWyslij->isEnabled());
        // Dodaj: a name staged twice is replaced and listed once.
        messages->chooseFile(outside + "umowa.odt");
        d->PDodaj->click();
        messages->chooseFile(outside + "inna/umowa.odt");
        d->PDodaj->click();
        EXPECT_EQ(messages->fileDialogs.back().Title, "Wybierz załącznik");
        EXPECT_EQ(listed(d), (QStringList{".ukryty", "skan.pdf", "umowa.odt"}));
        // The second Dodaj overwrote the first copy: the staged file holds "umowa 2", not "umowa
        // 1".
        EXPECT_EQ(readFile(temp + "umowa.odt"), "umowa 2");
        EXPECT_EQ(d->Zalacznikow->text(), "3");
        // Pokaż and Usuń act on the selected row.
        selectListed(d, "skan.pdf");
        EXPECT_TRUE(d->PUsun->isEnabled());
        EXPECT_TRUE(d->PPokaz->isEnabled());
        // Pokaż is only recorded here; the single shell call it makes is checked after the window
        // closes.
        d->PPokaz->click();
        d->PUsun->click();
        EXPECT_EQ(listed(d), (QStringList{".ukryty", "umowa.odt"}));
        selectListed(d, ".ukryty");
        d->PUsun->click();
        selectListed(d, "umowa.odt");
        d->PUsun->click();
        EXPECT_EQ(d->Zalacznikow->text(), "0");
        EXPECT_FALSE(d->Wprowadz->isEnabled());
        EXPECT_FALSE(d->WprowadzWyslij->isEnabled());
        d->Anuluj->click();
    });
    EXPECT_EQ(odp, "0");
    EXPECT_FALSE(a->isVisible());
    ASSERT_EQ(shell->calls.size(), 1u);
    EXPECT_EQ(shell->calls[0].verb, "open");
    EXPECT_EQ(shell->calls[0].file, temp + "skan.pdf");
    EXPECT_EQ(shell->calls[0].folder, "");
    EXPECT_EQ(shell->calls[0].showMode, platform::SW_SHOWNORMAL);
    // Every staged file was removed by Usuń.
    EXPECT_EQ(filesIn(temp), QStringList{});
    EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join(", ").toStdString();
}

TEST_F(AgentTest, ConfirmingNeedsAClientAndAnswersInOdp) {
    startSeeded();
    writeFile(temp + "skan.pdf", "skan");
    const struct {
        const char* button;
        const char* odp;
    } cases[] = {{"Wprowadz", "1"}, {"WprowadzWyslij", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The record is cleared for each pass, so the box count below belongs to one button.
        messages->clearRecord();
        // "?" is set as the client id before showing; the test expects the window to treat it as
        // no client and refuse to confirm.
        AgentNoweZlecenie->id_klient->setText("?");
        const QString odp = show([&](TAgentNoweZlecenie* d) {
            d->OdswiezClick();
            auto* button = d->findChild<QPushButton*>(c.button);
            ASSERT_NE(button, nullptr);
            // No client: the message, and the window stays open.
            button->click();
            ASSERT_EQ(messages->boxes.size(), 1u);
            EXPECT_EQ(messages->boxes[0].text, "\nWybierz klienta.");
            EXPECT_EQ(messages->boxes[0].caption, "Uwaga");
            EXPECT_EQ(messages->boxes[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
            EXPECT_TRUE(d->isVisible());
            // Znajdź: the picked client's id, name and address; the phone is left as it is.
            d->Telefon->setText("wpisany");
            // The client picker is itself modal, so its script is registered before SpeedButton3
            // opens it; it types "Kow" and confirms the search.
            messages->expectModal("TSzukajKlienta", [](QDialog* picker) {
                auto* s = static_cast<TSzukajKlienta*>(picker);
                s->KNazwa->clear();
                QTest::keyClicks(s->KNazwa, "Kow");
                s->SpeedButton3->click();
            });
            d->SpeedButton3->click();
            EXPECT_EQ(d->id_klient->text(), QString::number(klientId));
            EXPECT_EQ(d->NazwiskoImie->text(), "Kowalski Jan");
            EXPECT_EQ(d->Adres->text(), "Kraków Długa 5 3");
            EXPECT_EQ(d->Telefon->text(), "wpisany");
            button->click();
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(odp, c.odp);
        // Still one box: confirming with a client chosen added none.
        EXPECT_EQ(messages->boxes.size(), 1u);
    }
    // Closed by the frame, whatever Odp held, the window counts as cancelled.
    const QString odp = show([](TAgentNoweZlecenie* d) {
        d->Odp->setText("7");
        // A close by the frame with Odp at "7" still yields "0".
        d->close();
    });
    EXPECT_EQ(odp, "0");
    // The window keeps its contents between showings, the staged file included.
    EXPECT_EQ(AgentNoweZlecenie->NazwiskoImie->text(), "Kowalski Jan");
    EXPECT_EQ(filesIn(temp), QStringList{"skan.pdf"});
}

TEST_F(AgentTest, DateShortcutsMoveTheIssueDate) {
    startSeeded();
    show([](TAgentNoweZlecenie* d) {
        EXPECT_EQ(d->DataPrzyjecia->displayFormat(), "dddd d MMMM yyyy");
        // Worked through from 30 Dec 2026: SpeedButton1 gives 31 Dec, SpeedButton2 then crosses
        // the year to 1 Jan 2027, and three clicks of SpeedButton9 give 4 Jan. Only DataWydania
        // moves.
        d->DataPrzyjecia->setDate(QDate(2026, 12, 30));
        d->DataWydania->setDate(QDate(2026, 12, 30));
        d->SpeedButton1->click();
        EXPECT_EQ(d->DataWydania->date(), QDate(2026, 12, 31));
        d->SpeedButton2->click();
        EXPECT_EQ(d->DataWydania->date(), QDate(2027, 1, 1));
        for (int i = 0; i < 3; ++i) d->SpeedButton9->click();
        EXPECT_EQ(d->DataWydania->date(), QDate(2027, 1, 4));
        EXPECT_EQ(d->DataPrzyjecia->date(), QDate(2026, 12, 30));
        d->Anuluj->click();
    });
}

} // namespace
