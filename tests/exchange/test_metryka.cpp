// The order's description Metryka.tvkm: an INI file in Windows-1250 with the sender, the client,
// the order and its entries, written into the order folder and updated in place.
#include <gtest/gtest.h>
#include <QFile>
#include "ExchangeFixture.h"
#include "app/URepertorium.h"
#include "platform/IniFile.h"

namespace {

class MetrykaTest : public exchangetest::ExchangeFixture {
protected:
    QString metryka() const { return folder + "/Metryka.tvkm"; }
};

TEST_F(MetrykaTest, DescriptionOfAnOrderWithTwoEntriesIsWrittenByteForByte) {
    startWithOrders();
    main->BudujMetryke(idZlecenia, folder);
    // The oral entry has no category and no kind of translation: it is not described. A
    // struck-out, closed entry is described as neither; the client's remark stays on one line,
    // so it adds no section and no key; the client's and the order's Data1, Data2 and
    // REC_DATA each stand in their own section.
    const QByteArray written = readFile(metryka());
    const QByteArray want = expected("Metryka.tvkm");
    EXPECT_EQ(written, want) << written.toStdString();
    platform::TIniFile ini(metryka());
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Parametry", "Klient", "Zlecenie", "Repertorium_1", "Repertorium_2"}));
    EXPECT_FALSE(ini.ValueExists("Klient", "Numer"));
    EXPECT_TRUE(messages->boxes.empty());
}

TEST_F(MetrykaTest, OwnerAndItemComeFromAnAgentsOrderOnly) {
    startWithOrders();
    const struct {
        int owner, item;
        const char* expectOwner;
        const char* expectItem;
    } cases[] = {
        {5, 9, "5", "9"},   // an agent's order keeps the agent's identifiers
        {0, 9, "77", "40"}, // otherwise the translator's agent identifier and the order's id
        {5, 0, "77", "40"},
        {-1, -1, "77", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1/%2").arg(c.owner).arg(c.item).toStdString());
        exec(QString("UPDATE Zlecenie SET Owner=%1, Item=%2 WHERE Id_Zlecenie=40").arg(c.owner).arg(c.item));
        QFile::remove(metryka());
        main->BudujMetryke(idZlecenia, folder);
        platform::TIniFile ini(metryka());
        EXPECT_EQ(ini.ReadString("Parametry", "Owner", "-"), c.expectOwner);
        EXPECT_EQ(ini.ReadString("Parametry", "Item", "-"), c.expectItem);
        EXPECT_EQ(ini.ReadSection("Parametry"),
                  (QStringList{"Sender", "Klient", "Zlecenie", "Repertorium", "Owner", "Item"}));
    }
}

// A letter that Windows-1250 does not hold is described as "?", never as the byte 0x1A that
// ends a file read in text mode.
TEST_F(MetrykaTest, ALetterOutsideTheCodePageIsDescribedAsAQuestionMark) {
    startWithOrders();
    exec("UPDATE Klient SET Nazwisko='Żółkiewska-Иванова' WHERE Id_Klient=5");
    main->BudujMetryke(idZlecenia, folder);
    const QByteArray written = readFile(metryka());
    EXPECT_TRUE(written.contains("\r\nNazwisko=\xaf\xf3\xb3kiewska-???????\r\n")) << written.toStdString();
    EXPECT_FALSE(written.contains('\x1a'));
}

TEST_F(MetrykaTest, OrderWithoutRowsAndAnEarlierFileAreDescribedAsFarAsTheyGo) {
    startWithOrders();
    // An order without entries: no entry sections, Repertorium 0.
    main->BudujMetryke(idDrugiego, folderDrugiego);
    platform::TIniFile drugi(folderDrugiego + "/Metryka.tvkm");
    EXPECT_EQ(drugi.ReadSections(), (QStringList{"Parametry", "Klient", "Zlecenie"}));
    EXPECT_EQ(drugi.ReadString("Parametry", "Repertorium", "-"), "0");
    EXPECT_EQ(drugi.ReadString("Klient", "Nazwisko", "-"), "Kowalski");
    EXPECT_EQ(drugi.ReadString("Zlecenie", "DoZaplaty", "-"), "0");

    // An id without an order: only the parameters, with nothing found.
    const QString nikt = programFolder + "Data/2026";
    main->BudujMetryke(999, nikt);
    EXPECT_EQ(readFile(nikt + "/Metryka.tvkm"),
              "[Parametry]\r\nSender=t\xb3umacz@example.pl\r\nKlient=0\r\nZlecenie=0\r\nRepertorium=0\r\n");

    // A file left behind is updated in place: its own lines and the sections beyond the
    // entries of the order stay, every key of the description gets its new value where it was.
    writeFile(metryka(),
              "; od agenta\r\n[Parametry]\r\nSender=stary@example.pl\r\nWersja=3\r\n\r\n"
              "[Repertorium_3]\r\nId_Repertorium=5\r\n");
    main->BudujMetryke(idZlecenia, folder);
    platform::TIniFile ini(metryka());
    EXPECT_TRUE(
        readFile(metryka()).startsWith("; od agenta\r\n[Parametry]\r\nSender=t\xb3umacz@example.pl\r\nWersja=3\r\n"
                                       "Klient=1\r\n"));
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{"Parametry", "Repertorium_3", "Klient", "Zlecenie", "Repertorium_1", "Repertorium_2"}));
    EXPECT_EQ(ini.ReadString("Parametry", "Repertorium", "-"), "2");
    EXPECT_EQ(ini.ReadString("Repertorium_3", "Id_Repertorium", "-"), "5");
    EXPECT_EQ(ini.ReadString("Repertorium_2", "Id_Repertorium", "-"), "102");
}

} // namespace
