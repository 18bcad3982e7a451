#include "platform/TextFields.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>

namespace platform {

namespace {

const QChar kNul(0);
const char* const kGuarded = "travenkoNulGuarded";

// A line edit's validator that drops every NUL from what is typed, pasted or set, then asks
// the edit's own validator, if it has one, about the rest. Qt runs it before the edit takes
// the new text, so no change handler ever sees a NUL.
class NulFreeValidator : public QValidator {
public:
    NulFreeValidator(const QValidator* own, QObject* parent) : QValidator(parent), m_own(own) {}
    State validate(QString& input, int& pos) const override {
        if (input.contains(kNul)) {
            pos -= int(input.left(pos).count(kNul));
            input.remove(kNul);
        }
        return m_own ? m_own->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override {
        input.remove(kNul);
        if (m_own) m_own->fixup(input);
    }

private:
    QPointer<const QValidator> m_own;
};

// The NULs of a text edit's document removed where they stand, formatting kept, in one step.
void dropNul(QTextDocument* document) {
    if (!document) return;
    const QString text = document->toPlainText(); // one character for each position
    if (!text.contains(kNul)) return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] != kNul) continue;
        cursor.setPosition(int(i));
        cursor.setPosition(int(i) + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

void guard(QObject* object) {
    if (object->property(kGuarded).toBool()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        // A spin box or date picker validates its own edit.
        if (qobject_cast<QAbstractSpinBox*>(edit->parent())) return;
        edit->setValidator(new NulFreeValidator(edit->validator(), edit));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain] { dropNul(plain->document()); });
    } else if (auto* rich = qobject_cast<QTextEdit*>(object)) {
        QObject::connect(rich, &QTextEdit::textChanged, rich, [rich] { dropNul(rich->document()); });
    } else {
        return;
    }
    object->setProperty(kGuarded, true);
}

// An input mask places what comes in before any validator sees it, a NUL taking a place of
// its own and pushing the last characters out. So text with a NUL that comes into a masked
// edit (a paste by keys, by the middle button or by its menu, a drop) is put in by us without
// the NUL, at the place it would have gone.
void insertWithoutNul(QLineEdit* edit, QString text) {
    text.remove(kNul);
    if (!edit->isReadOnly()) edit->insert(text);
}

// The item "Paste" of an edit's standard menu: the one that shows the keys of a paste.
QAction* pasteAction(const QMenu* menu) {
    const QString keys = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions())
        if (action->text().endsWith(keys)) return action;
    return nullptr;
}

// True when `event` brought text with a NUL into the masked `edit` and was handled so.
bool maskedInput(QLineEdit* edit, QEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || !clipboard->text().contains(kNul))
                return false;
            insertWithoutNul(edit, clipboard->text());
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
                !clipboard->text(QClipboard::Selection).contains(kNul))
                return false;
            edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
            insertWithoutNul(edit, clipboard->text(QClipboard::Selection));
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData() || !drop->mimeData()->text().contains(kNul)) return false;
            edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
            insertWithoutNul(edit, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::ContextMenu: {
            QMenu* menu = edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (QAction* paste = pasteAction(menu)) {
                paste->setObjectName(QStringLiteral("edit-paste"));
                QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
                QObject::connect(paste, &QAction::triggered, edit,
                                 [edit] { insertWithoutNul(edit, QGuiApplication::clipboard()->text()); });
            }
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            return false;
    }
}

class NulGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Polish:
                guard(watched);
                return false;
            case QEvent::KeyPress:
            case QEvent::MouseButtonRelease:
            case QEvent::Drop:
            case QEvent::ContextMenu: {
                auto* edit = qobject_cast<QLineEdit*>(watched);
                return edit && !edit->inputMask().isEmpty() && maskedInput(edit, event);
            }
            default:
                return false;
        }
    }
};

} // namespace

void keepNulOutOfTextFields() {
    static QPointer<NulGuard> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application) return;
    installed = new NulGuard(application);
    application->installEventFilter(installed);
}

} // namespace platform
