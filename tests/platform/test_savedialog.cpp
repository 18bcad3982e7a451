// The save dialog of the program's windows, driven as a user does: the extension that it adds
// to a name typed without one is part of the name that it asks about before an existing file
// is replaced.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Messages.h"

namespace {

// Types `typed` into the save dialog once it is shown (nothing when empty: the proposed name
// stays) and presses its accept; answers a question about replacing a file with Yes or No and
// records it. A dialog still open after that (the user said No) is cancelled.
class SaveDialogUser {
public:
    SaveDialogUser(QString typed, bool replace) : m_typed(std::move(typed)), m_replace(replace) {}

    QStringList questions;
    bool dialogShown = false;

    void start() {
        QTimer::singleShot(0, qApp, [this] { step(0); });
    }

private:
    void step(int attempt) {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Not up yet; given up after a while, so that nothing waits for ever.
            if (attempt < 1000) QTimer::singleShot(1, qApp, [this, attempt] { step(attempt + 1); });
            return;
        }
        dialogShown = true;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "the save dialog has no name edit";
            dialog->reject();
            return;
        }
        if (!m_typed.isEmpty()) {
            edit->setFocus();
            edit->setText(m_typed);
        }
        QTimer::singleShot(0, dialog, [this] { answerQuestion(); });
        // The dialog's own accept, as its "Save" button calls it.
        static_cast<QDialog*>(dialog.data())->accept();
        if (dialog && dialog->isVisible()) QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }

    void answerQuestion() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        questions << box->text();
        QAbstractButton* answer = box->button(m_replace ? QMessageBox::Yes : QMessageBox::No);
        ASSERT_NE(answer, nullptr);
        answer->click();
    }

    QString m_typed;
    bool m_replace;
};

TEST(SaveDialog, TheAddedExtensionIsPartOfTheNameAskedAboutBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile existing(dir.filePath(QStringLiteral("x.doc")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("stary");
    }
    const struct {
        const char* typed;   // "" keeps the proposed name
        bool replace;        // the answer to a question
        bool chosen;         // the dialog's answer
        const char* file;    // the chosen file, in the folder
        const char* askedOf; // the file a question is about, "" when none is asked
    } cases[] = {
        {"x", true, true, "x.doc", "x.doc"},
        {"x", false, false, "", "x.doc"},
        {"x.doc", true, true, "x.doc", "x.doc"},
        {"nowy", true, true, "nowy.doc", ""},
        {"notatki.txt", true, true, "notatki.txt", ""},
        {"", true, true, "12-2007.doc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::WidgetMessageService service;
        platform::FileDialogRequest request{QString(), dir.path(), QStringLiteral("Dokument (*.doc)|*.doc"),
                                            QStringLiteral("doc"), QStringLiteral("12-2007.doc")};
        SaveDialogUser user(QString::fromLatin1(c.typed), c.replace);
        user.start();
        const bool chosen = service.SaveFile(request);
        QApplication::processEvents();
        ASSERT_TRUE(user.dialogShown);
        EXPECT_EQ(chosen, c.chosen);
        if (c.chosen) {
            EXPECT_EQ(request.FileName, QDir(dir.path()).filePath(QString::fromLatin1(c.file)));
        }
        if (*c.askedOf) {
            ASSERT_EQ(user.questions.size(), 1);
            EXPECT_TRUE(user.questions[0].contains(QString::fromLatin1(c.askedOf))) << user.questions[0].toStdString();
        } else {
            EXPECT_TRUE(user.questions.isEmpty()) << user.questions.join("; ").toStdString();
        }
    }
}

} // namespace
