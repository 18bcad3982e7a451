#pragma once
// The fixture of the dictionary tests: a started program with a register that keeps the
// first-run dialog away, and small helpers to reach the main window's lists.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "app/URepertorium.h"
#include "support/AppFixture.h"

namespace dicttest {

// Types text into a widget key by key, as a keyboard does; Polish letters included (QTest's own
// keyClicks knows only ASCII).
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        const Qt::Key key =
            c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
    }
}

class DictionaryFixture : public testsupport::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        seedRegister();
        exec("INSERT INTO Repertorium (Id_Zlecenie, Rodzaj, Numer, Rok, NumerAll) VALUES (0, 1, 1, 2026, 1)");
    }

    void start() {
        startProgram();
        ASSERT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("; ").toStdString();
    }

    // Reads the query again, as the lists do after their search.
    static void reopen(platform::TQuery* q) {
        q->Close();
        q->Open();
    }

    // Moves the query to the row whose `idField` is `id`.
    static void selectRow(platform::TQuery* q, const char* idField, const QString& id) {
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(idField).AsString() == id) return;
        ADD_FAILURE() << "no row " << id.toStdString();
    }

    // Replaces the text of an edit as the user does: select all, type.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else typeText(edit, text);
        EXPECT_EQ(edit->text(), text);
    }

    void expectNoErrors() {
        EXPECT_TRUE(messages->errors().isEmpty()) << messages->errors().join("; ").toStdString();
        EXPECT_TRUE(messages->unexpected.isEmpty()) << messages->unexpected.join("; ").toStdString();
        EXPECT_TRUE(messages->modals.empty()) << "a scripted dialog was not shown";
    }
};

} // namespace dicttest
