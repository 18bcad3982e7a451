#pragma once
// The fixture of the tests of the commands on existing orders and entries: the order fixture
// with a second client, one written order of Kowalski with documents entered through the order
// dialog, and helpers that run a command as the user does (opening the menus that hold it) and
// read what the lists show.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <vector>
#include "OrdersFixture.h"
#include "app/URepertorium.h"
#include "lists/CellDrawing.h"
#include "orders/UZlecenie.h"
#include "platform/Grid.h"

namespace orderstest {

class EntryFixture : public OrdersFixture {
protected:
    void SetUp() override {
        OrdersFixture::SetUp();
        exec(
            "INSERT INTO Klient (Nazwisko, Imie, Miejscowosc, Ulica, Dom, Lokal, Telefon) "
            "VALUES ('Nowak', 'Anna', 'Gdańsk', 'Krótka', '7', '', '500300400')");
        nowakId = idOf("SELECT Id_Klient FROM Klient WHERE Nazwisko='Nowak'");
    }

    // Starts the program and enters one order of Kowalski with these documents (in this order
    // they get the register numbers 1, 2, ... of the year).
    void startWithOrder(const std::vector<DocumentInput>& docs) {
        startSeeded();
        newOrder([&](TZlecenie* z) {
            pickClient(z, "Kow");
            for (const DocumentInput& d : docs) addDocument(z, d);
            z->SpeedButton7->click();
        });
        orderId = idOf("SELECT Id_Zlecenie FROM Zlecenie");
        ASSERT_GT(orderId, 0);
        messages->clearRecord();
    }

    // Runs a menu or popup item as the user does: every menu that holds it opens first (so its
    // enabling runs); the item must then be enabled.
    void run(const char* name) {
        QAction* a = main->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        std::vector<QMenu*> chain;
        for (QObject* p = a->parent(); p; p = p->parent())
            if (auto* m = qobject_cast<QMenu*>(p)) chain.insert(chain.begin(), m);
        for (QMenu* m : chain) {
            emit m->aboutToShow();
            ASSERT_TRUE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
        }
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    void showPage(QWidget* page) { main->System->setCurrentWidget(page); }

    // The look of a cell of a list grid, as its delegate draws it.
    lists::CellLook look(platform::TDBGrid* grid, int row, const QString& field) {
        auto* d = qobject_cast<lists::TListCellDelegate*>(grid->itemDelegate());
        const auto& cols = grid->queryModel()->columns();
        int col = -1;
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].FieldName.compare(field, Qt::CaseInsensitive) == 0) col = int(i);
        EXPECT_TRUE(d && col >= 0) << field.toStdString();
        return d && col >= 0 ? d->look(grid->queryModel()->index(row, col)) : lists::CellLook{};
    }
    // The row of a list whose field holds this whole number, -1 when none.
    static int rowOf(platform::TQuery* q, const QString& field, qint64 value) {
        const int c = q->FieldIndex(field);
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->cellInt(r, c) == value) return r;
        return -1;
    }
    // Makes the entry with register number `numer` the current row of the register list.
    void selectEntry(int numer) {
        const int row = rowOf(main->QRepertorium, "numer", numer);
        ASSERT_GE(row, 0) << numer;
        main->QRepertorium->SetRecNo(row);
    }
    QString documentOf(int numer) { return programFolder + QStringLiteral("Data/2026/%1-2026.doc").arg(numer); }
    void expectNoErrors() {
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("\n").toStdString();
    }

    int nowakId = 0;
    int orderId = 0;
};

} // namespace orderstest
