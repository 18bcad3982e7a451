#pragma once
// The foot of the dictionary dialogs: "Zapisz" (the default button) and "Anuluj" at the right,
// and the hidden label Odp that carries the dialog's answer to its caller ("0" until one is given).
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace dictionaries {

struct AnswerRow {
    QPushButton* Zapisz;
    QPushButton* Anuluj;
    QLabel* Odp;
};

// `leading`, when given, stands at the left of the row.
inline AnswerRow addAnswerRow(QDialog* dialog, QBoxLayout* layout, QWidget* leading = nullptr) {
    auto* buttons = new QHBoxLayout();
    if (leading) buttons->addWidget(leading);
    buttons->addStretch(1);
    AnswerRow row{new QPushButton(QStringLiteral("Zapisz"), dialog), new QPushButton(QStringLiteral("Anuluj"), dialog),
                  new QLabel(QStringLiteral("0"), dialog)};
    row.Zapisz->setObjectName(QStringLiteral("Zapisz"));
    row.Zapisz->setDefault(true);
    row.Anuluj->setObjectName(QStringLiteral("Anuluj"));
    buttons->addWidget(row.Zapisz);
    buttons->addWidget(row.Anuluj);
    layout->addLayout(buttons);
    row.Odp->setObjectName(QStringLiteral("Odp"));
    row.Odp->setVisible(false);
    layout->addWidget(row.Odp);
    return row;
}

} // namespace dictionaries
