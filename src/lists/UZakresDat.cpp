#include "lists/UZakresDat.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include "platform/Clock.h"
#include "platform/Handlers.h"
#include "platform/Tag.h"

TZakresDat* ZakresDat = nullptr;

TZakresDat::TZakresDat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZakresDat"));
    setWindowTitle(QStringLiteral("Zakres"));
    auto* layout = new QVBoxLayout(this);
    auto* calendars = new QGridLayout();
    calendars->addWidget(new QLabel(QStringLiteral("Od dnia:"), this), 0, 0);
    calendars->addWidget(new QLabel(QStringLiteral("Do dnia"), this), 0, 1);
    MCOd = new QCalendarWidget(this);
    MCOd->setObjectName(QStringLiteral("MCOd"));
    MCDo = new QCalendarWidget(this);
    MCDo->setObjectName(QStringLiteral("MCDo"));
    calendars->addWidget(MCOd, 1, 0);
    calendars->addWidget(MCDo, 1, 1);
    layout->addLayout(calendars);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    Anuluj->setObjectName(QStringLiteral("Anuluj"));
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    buttons->addWidget(Anuluj);
    buttons->addWidget(OK);
    layout->addLayout(buttons);
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);
    // A fixed-size frame.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    platform::on(OK, &QPushButton::clicked, this, [this] { OKClick(); });
    platform::on(Anuluj, &QPushButton::clicked, this, [this] { AnulujClick(); });
    FormCreate();
}

TZakresDat::~TZakresDat() {
    if (ZakresDat == this) ZakresDat = nullptr;
}

void TZakresDat::FormCreate() {
    MCOd->setSelectedDate(platform::Date());
    MCDo->setSelectedDate(platform::Date());
}

void TZakresDat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) platform::guarded([this] { FormShow(); });
}

void TZakresDat::FormShow() { platform::setTag(this, 0); }

void TZakresDat::OKClick() {
    platform::setTag(this, 1);
    close();
}

void TZakresDat::AnulujClick() {
    platform::setTag(this, 0);
    close();
}
