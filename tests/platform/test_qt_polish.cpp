// Qt's own print and file dialogs as the program shows them: every word Polish, the file
// list's sizes and dates in the Polish locale whatever the desktop's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include "platform/QtPolish.h"

namespace {

// Every text the dialog shows: labels, buttons, group titles, tabs, list items, tool tips.
QSet<QString> shownTexts(QWidget* dialog) {
    // A set, so a text shown by many widgets counts once.
    QSet<QString> out;
    const auto add = [&out](const QString& t) {
        QString text = t;
        // Ampersands mark keyboard mnemonics; removing them lets the same word with and without a
        // mnemonic compare equal.
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty()) out.insert(text.trimmed());
    };
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Tool tips are read from every widget; the other texts come only from the widget kinds
        // tested below.
        add(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) add(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g->title());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
    }
    return out;
}

// Shown, read and hidden again, so no dialog stays open after the call.
QSet<QString> printDialogTexts() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QSet<QString> texts = shownTexts(&dialog);
    dialog.hide();
    return texts;
}

// polishFileDialog is applied before showing, and both open and save modes are read because their
// buttons differ.
QSet<QString> fileDialogTexts(const QString& folder, bool save) {
    QFileDialog dialog(nullptr, QStringLiteral("Wybierz plik"), folder);
    platform::polishFileDialog(dialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QSet<QString> texts = shownTexts(&dialog);
    dialog.hide();
    return texts;
}

TEST(QtDialogsInPolish, EveryWordOfThePrintAndFileDialogsIsPolish) {
    // If a known English text already translates to something else, no English baseline can be
    // taken, so the test is skipped rather than comparing Polish with Polish.
    if (QCoreApplication::translate("QPrintSettingsOutput", "Pages") != QLatin1String("Pages"))
        GTEST_SKIP() << "Qt's translations are installed already: no English texts to compare with";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The dialogs as Qt writes them, in English.
    const QSet<QString> english =
        printDialogTexts() + fileDialogTexts(folder.path(), false) + fileDialogTexts(folder.path(), true);
    // Without this guard an empty baseline would let every later check pass.
    ASSERT_TRUE(english.contains("Pages")) << "the print dialog's texts are read";

    ASSERT_TRUE(platform::installQtTranslations()) << "qtbase_pl (qt6-translations-l10n) is installed";
    const QSet<QString> polish =
        printDialogTexts() + fileDialogTexts(folder.path(), false) + fileDialogTexts(folder.path(), true);
    // Only texts holding two or more ASCII letters in a row count as words, so numbers, symbols
    // and single letters may look alike in both languages.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList leftInEnglish;
    for (const QString& text : polish)
        if (english.contains(text) && text.contains(word) && text != folder.path()) leftInEnglish << text;
    leftInEnglish.sort();
    EXPECT_EQ(leftInEnglish.join(" | ").toStdString(), "");
}

// The file list shows sizes and dates in Polish, and a folder as "Folder".
TEST(QtDialogsInPolish, TheFileListsSizesAndDatesArePolish) {
    // The result is not asserted here; the first test checks it.
    platform::installQtTranslations();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("12-2026.doc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();
    // A fixed modification time gives a date whose Polish formatting can be compared exactly.
    const QDateTime modified(QDate(2026, 12, 16), QTime(9, 30));
    // The file is reopened because QFileDevice::setFileTime works only on an open file.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Wybierz plik"), folder.path());
    platform::polishFileDialog(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QTreeView* view = dialog.findChild<QTreeView*>();
    ASSERT_TRUE(view);
    QAbstractItemModel* model = view->model();
    QModelIndex row;
    // The file list fills in its rows asynchronously, so events are processed in 50 ms slices for
    // at most 30 s until the file's row appears.
    QDeadlineTimer deadline(30000);
    while (!row.isValid() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r)
            if (model->index(r, 0, root).data().toString() == "12-2026.doc") row = model->index(r, 0, root);
    }
    ASSERT_TRUE(row.isValid());
    const auto cell = [&](int column) { return row.siblingAtColumn(column).data().toString(); };
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Column 1 holds the size and column 3 the modification date; each must match what the Polish
    // locale itself produces.
    EXPECT_EQ(cell(1).toStdString(), polish.formattedDataSize(100).toStdString());
    EXPECT_FALSE(cell(1).contains("bytes"));
    EXPECT_EQ(cell(3).toStdString(), polish.toString(modified, QLocale::ShortFormat).toStdString());
    EXPECT_FALSE(cell(3).contains("Dec"));
    dialog.hide();
}

} // namespace
