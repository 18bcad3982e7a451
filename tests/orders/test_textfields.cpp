// A NUL pasted or typed into a text field reaches nothing the program writes: it is dropped as
// it enters the field, in every kind of field the program has (line edits, masked date edits,
// plain text edits, and the editable combo boxes and rich text edits the platform guards
// alike), and the rest of the text is kept: the registry, the statements and the pages get
// what the user meant.
#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include "EntriesFixture.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "orders/DateMaskEdit.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZlecenie1.h"
#include "orders/UZmienOdmowe.h"
#include "platform/Services.h"

using orderstest::EntriesFixture;

namespace {

const QChar kNul(0);

// "Kow", a NUL, "alski".
QString withNul(const char* before, const char* after) {
    return QString::fromUtf8(before) + kNul + QString::fromUtf8(after);
}

class TextFieldsTest : public EntriesFixture {
protected:
    // Pastes `text` over what the field holds, as the user does with Ctrl+V.
    static void paste(QWidget* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        ASSERT_TRUE(QGuiApplication::clipboard()->text().contains(kNul));
        field->setFocus();
        if (auto* combo = qobject_cast<QComboBox*>(field)) field = combo->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(field)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(field)) {
            p->selectAll();
            p->paste();
        } else if (auto* t = qobject_cast<QTextEdit*>(field)) {
            t->selectAll();
            t->paste();
        } else {
            ADD_FAILURE() << "no text field: " << field->objectName().toStdString();
        }
    }
    static QString textOf(QWidget* field) {
        if (auto* e = qobject_cast<QLineEdit*>(field)) return e->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(field)) return p->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(field)) return t->toPlainText();
        if (auto* c = qobject_cast<QComboBox*>(field)) return c->currentText();
        return QString();
    }
    // Every text field of `window` the user can type into gets a pasted NUL; none keeps it.
    static int pasteIntoEveryField(QWidget* window) {
        int fields = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
            if (!text || !w->isVisibleTo(window) || !w->isEnabled() || !window->isVisible()) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w);
                e && (e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parent())))
                continue;
            if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly()) continue;
            paste(w, withNul("12", "34"));
            EXPECT_FALSE(textOf(w).contains(kNul))
                << window->objectName().toStdString() << "." << w->objectName().toStdString();
            ++fields;
        }
        return fields;
    }
};

// Every dialog of the program and every page of the main window: a NUL pasted into any of
// their fields is gone from it at once.
TEST_F(TextFieldsTest, NoFieldOfAnyWindowKeepsAPastedNul) {
    int fields = 0;
    for (int i = 0; i < main->System->count(); ++i) {
        main->System->setCurrentIndex(i);
        settle();
        fields += pasteIntoEveryField(main);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(top);
        if (!d || qobject_cast<QMessageBox*>(d) || d->objectName().isEmpty()) continue;
        SCOPED_TRACE(d->objectName().toStdString());
        messages->expectModal(d->objectName(), [&](QDialog* shown) { fields += pasteIntoEveryField(shown); });
        platform::Services::messages().ExecModal(d);
    }
    EXPECT_GE(fields, 100);
    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
    EXPECT_FALSE(regString("PathSzablony").contains(kNul));
}

// The fields the NUL reached the files and statements through: what is stored is the text
// without it.
TEST_F(TextFieldsTest, WhatIsStoredIsThePastedTextWithoutItsNul) {
    const int odmowa = refusal(order(1, 3), 101);
    // The settings page's template folder goes to the registry at each change.
    main->System->setCurrentWidget(main->findChild<QWidget*>("Ustawienia"));
    paste(main->findChild<QLineEdit*>("PathSzablony"), withNul("/home/anna/Szab", "lony"));
    EXPECT_EQ(regString("PathSzablony"), "/home/anna/Szablony");
    // A quick filter runs its statement with what is typed.
    main->System->setCurrentWidget(main->findChild<QWidget*>("Klienci"));
    paste(main->KNazwa, withNul("Kow", "al"));
    EXPECT_EQ(main->KNazwa->text(), "Kowal");
    EXPECT_EQ(main->QKlient->FieldByName("Nazwisko").AsString(), "Kowalski");

    messages->expectModal("TNowyKlient", [](QDialog* d) {
        auto* k = static_cast<TNowyKlient*>(d);
        paste(k->Nazwisko, withNul("Nowak", " i Syn"));
        paste(k->Uwagi, withNul("płaci ", "przelewem"));
        k->Zapisz->click();
    });
    main->FNowyKlientClick();
    EXPECT_EQ(scalar("SELECT Nazwisko || '|' || Uwagi FROM Klient WHERE Nazwisko LIKE 'Nowak%'"),
              QString::fromUtf8("Nowak i Syn|płaci przelewem"));

    messages->expectModal("TNowaKategoriaDokumentu", [](QDialog* d) {
        auto* k = static_cast<TNowaKategoriaDokumentu*>(d);
        paste(k->Kategoria, withNul("Akt ", "zgonu"));
        k->Zapisz->click();
    });
    main->NowaKategoriaClick();
    EXPECT_EQ(scalar("SELECT count(*) FROM Kategoria WHERE Kategoria='Akt zgonu'"), "1");

    messages->expectModal("TDaneTlumacza", [](QDialog* d) {
        auto* t = static_cast<TDaneTlumacza*>(d);
        paste(t->Nazwisko, withNul("Wiśniew", "ska"));
        t->Zapisz->click();
    });
    main->ZmienDaneTlumaczaClick();
    EXPECT_EQ(scalar("SELECT Nazwisko FROM Tlumacz"), QString::fromUtf8("Wiśniewska"));

    messages->expectModal("TRodzajDodaj", [](QDialog* d) {
        auto* r = static_cast<TRodzajDodaj*>(d);
        paste(r->Skrot, withNul("PL-", "DE"));
        for (const auto& [e, text] : {std::pair{r->JezykZrodlowy, "polski"}, std::pair{r->JezykDocelowy, "niemiecki"},
                                      std::pair{r->Stawka, "45"}, std::pair{r->StawkaGr, "00"}, std::pair{r->Ile, "1"}})
            orderstest::typeInto(e, text);
        r->Zapisz->click();
    });
    main->NowyRodzajClick();
    EXPECT_EQ(scalar("SELECT count(*) FROM Jezyk WHERE Skrot='PL-DE'"), "1");

    messages->expectModal("TOdmowaZlecenia", [this](QDialog* d) {
        auto* o = static_cast<TOdmowaZlecenia*>(d);
        pickClient(o->SpeedButton3, "Kow");
        paste(o->PrzyczynaOdmowy, withNul("brak ", "czasu"));
        o->SpeedButton7->click();
    });
    main->findChild<QAction*>("Odmowat1")->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM Repertorium WHERE OdmowaPrzyczyna='brak czasu'"), "1");

    selectEntry(odmowa);
    messages->expectModal("TZmienOdmowe", [](QDialog* d) {
        auto* o = static_cast<TZmienOdmowe*>(d);
        paste(o->Odmowa, withNul("tekst ", "nieczytelny"));
        o->Zmien->click();
    });
    choose(main->MenuRepertorium, "ZmienDokumentWRepertorium");
    EXPECT_EQ(row("Repertorium", "OdmowaPrzyczyna", "Id_Repertorium=" + QString::number(odmowa)), "tekst nieczytelny");

    // The masked date edit keeps its digits.
    messages->expectModal("TZlecenie1", [](QDialog* d) {
        auto* z = static_cast<TZlecenie1*>(d);
        paste(z->DokumentData, withNul("12", "032007"));
        EXPECT_FALSE(z->DokumentData->text().contains(kNul));
        EXPECT_EQ(z->DokumentData->Text().remove(QRegularExpression("[^0-9]")), "12032007");
        // Pasted through the field's own menu.
        QGuiApplication::clipboard()->setText(withNul("31", "122025"));
        z->DokumentData->selectAll();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), z->DokumentData->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(z->DokumentData, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* wklej = menu->findChild<QAction*>("edit-paste");
        ASSERT_NE(wklej, nullptr);
        wklej->trigger();
        menu->close();
        EXPECT_FALSE(z->DokumentData->text().contains(kNul));
        EXPECT_EQ(z->DokumentData->Text().remove(QRegularExpression("[^0-9]")), "31122025");
        z->ZlecenieAnuluj->click();
    });
    main->findChild<QAction*>("FunkcjeNoweZlecenie1")->trigger();

    EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("\n").toStdString();
}

// An editable combo box and a rich text edit are guarded as the others: the NUL goes and the
// rest stays; the combo box's change handler never sees it.
TEST_F(TextFieldsTest, EditableComboBoxesAndRichTextEditsDropANulToo) {
    QDialog window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* rich = new QTextEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(rich);
    QStringList seen;
    QObject::connect(combo, &QComboBox::editTextChanged, [&](const QString& t) { seen << t; });
    window.show();
    settle();
    paste(combo, withNul("Akt ", "urodzenia"));
    EXPECT_EQ(combo->currentText(), "Akt urodzenia");
    EXPECT_EQ(seen, QStringList{"Akt urodzenia"});
    paste(rich, withNul("ważny ", "do 2030"));
    EXPECT_EQ(rich->toPlainText(), QString::fromUtf8("ważny do 2030"));
}

} // namespace
