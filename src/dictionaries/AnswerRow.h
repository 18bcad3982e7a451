#pragma once
// The foot of the dictionary dialogs: "Zapisz" (the default button) and "Anuluj" at the right,
// and the hidden label Odp that carries the dialog's answer to its caller ("0" until one is given).
// Besides: the showing of such a dialog until what it holds is stored.
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include "orders/EntryFiles.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace dictionaries {

struct AnswerRow {
    QPushButton* Zapisz;
    QPushButton* Anuluj;
    QLabel* Odp;
};

// `leading`, when given, stands at the left of the row. Other dialogs name and caption the two
// buttons their own way (the confirm button "Zmień" named Zmien, the cancel button named
// SpeedButton1); the caption of the cancel button is always "Anuluj".
inline AnswerRow addAnswerRow(QDialog* dialog, QBoxLayout* layout, QWidget* leading = nullptr,
                              const QString& confirmCaption = QStringLiteral("Zapisz"),
                              const QString& confirmName = QStringLiteral("Zapisz"),
                              const QString& cancelName = QStringLiteral("Anuluj")) {
    auto* buttons = new QHBoxLayout();
    if (leading) buttons->addWidget(leading);
    buttons->addStretch(1);
    AnswerRow row{new QPushButton(confirmCaption, dialog), new QPushButton(QStringLiteral("Anuluj"), dialog),
                  new QLabel(QStringLiteral("0"), dialog)};
    row.Zapisz->setObjectName(confirmName);
    row.Anuluj->setObjectName(cancelName);
    buttons->addWidget(row.Zapisz);
    buttons->addWidget(row.Anuluj);
    layout->addLayout(buttons);
    row.Odp->setObjectName(QStringLiteral("Odp"));
    row.Odp->setVisible(false);
    layout->addWidget(row.Odp);
    return row;
}

// Shows `dialog`, its answer `odp` preset to "0", until the user leaves it with an answer that is
// not among `stores` (nothing is stored) or `store` stores what it holds. While the store fails
// (the database cannot be written), nothing of it is kept, the "Uwaga" box says `notStored`
// ("Klient nie został zapisany.") and why, and the dialog comes back as the user left it, with
// everything typed in it. Returns the answer.
inline QString shownUntilStored(QDialog* dialog, QLabel* odp, const QString& notStored,
                                const std::function<void()>& store, const QStringList& stores = {QStringLiteral("1")}) {
    QString answer;
    do {
        odp->setText(QStringLiteral("0"));
        platform::Services::messages().ExecModal(dialog);
        answer = odp->text();
        if (!stores.contains(answer)) break;
    } while (!orders::storedWhole(notStored, nullptr, store));
    return answer;
}

} // namespace dictionaries
