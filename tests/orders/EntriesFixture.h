#pragma once
// The fixture of the tests of the commands on existing entries and orders: the seeded program
// with orders and entries of every kind written as rows (as the order commands leave them),
// the register list's current row chosen as the user clicks it, and the commands run from
// their menu items after the menu's enabling.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <utility>
#include <vector>
#include "OrdersFixture.h"
#include "app/URepertorium.h"

namespace orderstest {

class EntriesFixture : public OrdersFixture {
protected:
    using Columns = std::vector<std::pair<QString, QString>>; // column, SQL literal

    void SetUp() override {
        OrdersFixture::SetUp();
        startSeeded(5000, 100);
    }

    // An order of the client, taken today, of the given kind and amount due.
    int order(int numer, int rodzaj = 1, const Columns& extra = {}) {
        Columns c{{"Id_Klient", QString::number(klientId)},
                  {"Rodzaj", QString::number(rodzaj)},
                  {"Numer", QString::number(numer)},
                  {"Rok", "2026"},
                  {"DataPrzyjecia", "'2026-12-15'"},
                  {"DataWydania", "'2026-12-15'"},
                  {"DoZaplaty", "0"},
                  {"REC_TMP", "0"}};
        return insert("Zlecenie", c, extra, "Id_Zlecenie");
    }
    // A written entry (kind 1) numbered `numer` of 2026, open and never priced.
    int written(int idZlecenia, int numer, const Columns& extra = {}) {
        Columns c{{"Id_Zlecenie", QString::number(idZlecenia)},
                  {"Rodzaj", "1"},
                  {"Numer", QString::number(numer)},
                  {"Rok", "2026"},
                  {"NumerAll", QString::number(5000 + numer)},
                  {"Id_Kategoria", QString::number(katAkt)},
                  {"Id_Jezyk", QString::number(jezykAng)},
                  {"Czynnosc", "0"},
                  {"DokumentOznaczenie", QString("'AU-%1'").arg(numer)},
                  {"DokumentInstytucja", "'USC Kraków'"},
                  {"DokumentData", "'12 03 2007'"},
                  {"DokumentUwagi", "''"},
                  {"PisemneLiczbaEgzemplarzy", "1"},
                  {"PobraneWynagrodzenie", "0"}};
        return insert("Repertorium", c, extra, "Id_Repertorium");
    }
    // An oral entry (kind 2), open.
    int oral(int idZlecenia, int numer, const Columns& extra = {}) {
        Columns c{{"Id_Zlecenie", QString::number(idZlecenia)},
                  {"Rodzaj", "2"},
                  {"Numer", QString::number(numer)},
                  {"Rok", "2026"},
                  {"NumerAll", QString::number(5000 + numer)},
                  {"Id_Kategoria", "0"},
                  {"Id_Jezyk", "0"},
                  {"Czynnosc", "4"},
                  {"UstneMiejsce", "'Sąd Okręgowy'"},
                  {"UstneZakres", "'rozprawa'"},
                  {"UstneCzasTrwania", "'2'"},
                  {"PobraneWynagrodzenie", "0"}};
        return insert("Repertorium", c, extra, "Id_Repertorium");
    }
    // A refusal (kind 3), closed.
    int refusal(int idZlecenia, int numer, const Columns& extra = {}) {
        Columns c{{"Id_Zlecenie", QString::number(idZlecenia)},
                  {"Rodzaj", "3"},
                  {"Numer", QString::number(numer)},
                  {"Rok", "2026"},
                  {"NumerAll", QString::number(5000 + numer)},
                  {"Id_Kategoria", "0"},
                  {"Id_Jezyk", "0"},
                  {"Czynnosc", "5"},
                  {"OdmowaPrzyczyna", "'brak uprawnień'"},
                  {"Zamkniete", "1"}};
        return insert("Repertorium", c, extra, "Id_Repertorium");
    }

    // The register page shown with its list searched again, and the entry's row made current.
    void selectEntry(int idRepertorium) {
        main->System->setCurrentWidget(main->Repertorium);
        main->ROKClick();
        select(main->QRepertorium, "id_repertorium", idRepertorium);
    }
    void selectOrder(int idZlecenia) {
        main->System->setCurrentWidget(main->Zlecenia);
        main->ROKClick();
        select(main->QZlecenia, "id_zlecenie", idZlecenia);
    }
    void select(platform::TQuery* q, const QString& field, int id) {
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellInt(r, q->FieldIndex(field)) == id) {
                q->SetRecNo(r);
                return;
            }
        ADD_FAILURE() << "row " << id << " not in the list";
    }

    // Opens `menu` as the user does (its enabling runs) and chooses the item named `name`.
    void choose(QMenu* menu, const char* name) {
        emit menu->aboutToShow();
        auto* item = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }

    // The document file of entry `numer` of 2026.
    QString doc(int numer) { return programFolder + QString("Data/2026/%1-2026.doc").arg(numer); }
    // A row's columns joined with "|".
    QString row(const QString& table, const QString& columns, const QString& where) {
        return scalar("SELECT " + columns + " FROM " + table + " WHERE " + where);
    }

private:
    int insert(const QString& table, Columns c, const Columns& extra, const QString& idColumn) {
        for (const auto& [col, val] : extra) {
            bool replaced = false;
            for (auto& [k, v] : c)
                if (k.compare(col, Qt::CaseInsensitive) == 0) {
                    v = val;
                    replaced = true;
                }
            if (!replaced) c.emplace_back(col, val);
        }
        QStringList cols, vals;
        for (const auto& [k, v] : c) {
            cols << k;
            vals << v;
        }
        exec("INSERT INTO " + table + " (" + cols.join(",") + ") VALUES (" + vals.join(",") + ")");
        return idOf("SELECT max(" + idColumn + ") FROM " + table);
    }
};

} // namespace orderstest
