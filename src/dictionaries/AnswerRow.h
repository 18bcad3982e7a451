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

} // namespace dictionaries
