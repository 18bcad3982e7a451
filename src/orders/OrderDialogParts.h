#pragma once
// The parts that the order dialogs share: their buttons, read-only edits and date pickers, the
// group "Czas realizacji" (the two dates and the buttons that set the delivery date) and the
// group "Klient" (the client shown in read-only edits, its id and the button that picks
// another). The groups fill the dialog's members of the same names.
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace orders {

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* readOnlyEdit(QWidget* parent, const char* name, const QString& text = QString());
// A date shown as weekday, day, month name and year, with a calendar to pick from.
QDateEdit* datePicker(QWidget* parent, const char* name);

struct CzasCaptions {
    QString przyjecia, wydania;       // the labels of DataPrzyjecia and DataWydania
    QString jutro, pojutrze, pozniej; // SpeedButton1, SpeedButton2, SpeedButton9
};

template <typename Dialog>
QGroupBox* czasRealizacji(Dialog* d, const CzasCaptions& c) {
    auto* box = new QGroupBox(QStringLiteral("Czas realizacji"), d);
    box->setObjectName(QStringLiteral("CzasRealizacji"));
    auto* grid = new QGridLayout(box);
    d->DataPrzyjecia = datePicker(box, "DataPrzyjecia");
    d->DataWydania = datePicker(box, "DataWydania");
    d->SpeedButton1 = dialogButton(box, "SpeedButton1", c.jutro);
    d->SpeedButton2 = dialogButton(box, "SpeedButton2", c.pojutrze);
    d->SpeedButton9 = dialogButton(box, "SpeedButton9", c.pozniej);
    grid->addWidget(new QLabel(c.przyjecia, box), 0, 0);
    grid->addWidget(d->DataPrzyjecia, 0, 1);
    grid->addWidget(new QLabel(c.wydania, box), 1, 0);
    grid->addWidget(d->DataWydania, 1, 1);
    auto* shortcuts = new QHBoxLayout();
    shortcuts->addWidget(d->SpeedButton1);
    shortcuts->addWidget(d->SpeedButton2);
    shortcuts->addWidget(d->SpeedButton9);
    grid->addLayout(shortcuts, 1, 2);
    return box;
}

struct KlientCaptions {
    QString nazwisko, adres, telefon; // the labels of NazwiskoImie, Adres and Telefon
    QString wybierz;                  // SpeedButton3
    QString id;                       // the label before id_klient; "" keeps the id hidden
};

template <typename Dialog>
QGroupBox* grupaKlient(Dialog* d, const KlientCaptions& c) {
    auto* box = new QGroupBox(QStringLiteral("Klient"), d);
    box->setObjectName(QStringLiteral("Klient"));
    auto* grid = new QGridLayout(box);
    d->NazwiskoImie = readOnlyEdit(box, "NazwiskoImie");
    d->Adres = readOnlyEdit(box, "Adres");
    d->Telefon = readOnlyEdit(box, "Telefon");
    d->id_klient = new QLabel(QStringLiteral("?"), box);
    d->id_klient->setObjectName(QStringLiteral("id_klient"));
    d->SpeedButton3 = dialogButton(box, "SpeedButton3", c.wybierz);
    grid->addWidget(new QLabel(c.nazwisko, box), 0, 0);
    grid->addWidget(d->NazwiskoImie, 0, 1);
    grid->addWidget(d->SpeedButton3, 0, 2);
    grid->addWidget(new QLabel(c.adres, box), 1, 0);
    grid->addWidget(d->Adres, 1, 1, 1, 2);
    grid->addWidget(new QLabel(c.telefon, box), 2, 0);
    grid->addWidget(d->Telefon, 2, 1);
    auto* id = new QHBoxLayout();
    if (c.id.isEmpty()) d->id_klient->setVisible(false);
    else id->addWidget(new QLabel(c.id, box));
    id->addWidget(d->id_klient);
    grid->addLayout(id, 2, 2);
    return box;
}

} // namespace orders
