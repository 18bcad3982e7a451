// The period panel and the three list pages of the main window.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QGroupBox>
#include "app/URepertorium.h"
#include "platform/Handlers.h"

void TRepertoriumTlumacza::BuildPeriodPanel() {
    auto* box = new QVBoxLayout(PeriodPanel);
    RRok = new QLineEdit(PeriodPanel);
    RRok->setObjectName(QStringLiteral("RRok"));
    box->addWidget(RRok);
    platform::on(RRok, &QLineEdit::textChanged, this, [this] { ROKClick(); });
    box->addStretch(1);
}

void TRepertoriumTlumacza::BuildListPages() {
    auto* rLayout = new QHBoxLayout(Repertorium);
    auto* split = new QSplitter(Qt::Horizontal, Repertorium);
    split->setObjectName(QStringLiteral("RSplitter"));
    GRepertorium = new platform::TDBGrid(split, QStringLiteral("GRepertorium"));
    GRepertorium->setQuery(QRepertorium);
    PanelInformacji = new QWidget(split);
    PanelInformacji->setObjectName(QStringLiteral("PanelInformacji"));
    split->addWidget(GRepertorium);
    split->addWidget(PanelInformacji);
    split->setStretchFactor(0, 1);
    BuildPanelInformacji();
    rLayout->addWidget(split);

    auto* kLayout = new QVBoxLayout(Klienci);
    GKlient = new platform::TDBGrid(Klienci, QStringLiteral("GKlient"));
    GKlient->setQuery(QKlient);
    kLayout->addWidget(GKlient);

    auto* zLayout = new QVBoxLayout(Zlecenia);
    GZlecenie = new platform::TDBGrid(Zlecenia, QStringLiteral("GZlecenie"));
    GZlecenie->setQuery(QZlecenia);
    zLayout->addWidget(GZlecenie);
}

void TRepertoriumTlumacza::SetInformacjeWidth(int width) {
    auto* split = PanelInformacji ? qobject_cast<QSplitter*>(PanelInformacji->parentWidget()) : nullptr;
    if (!split) return;
    QList<int> sizes = split->sizes();
    const int total = qMax(this->width() - 120, width + 100);
    split->setSizes({total - width, width});
    PanelInformacji->setProperty("InformacjeWidth", width);
}

int TRepertoriumTlumacza::InformacjeWidth() const {
    if (!PanelInformacji) return 0;
    // Until the window has been laid out the panel's width is the one that was set.
    if (!PanelInformacji->isVisible() && PanelInformacji->property("InformacjeWidth").isValid())
        return PanelInformacji->property("InformacjeWidth").toInt();
    return PanelInformacji->width();
}
