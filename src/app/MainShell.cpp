// The main window's shell: menus, toolbar, status bar, clock and the settings page.
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include "app/URepertorium.h"
#include "app/UStatusBar.h"
#include "platform/Handlers.h"

void TRepertoriumTlumacza::BuildShell() {
    MenuPlik = menuBar()->addMenu(QStringLiteral("&Plik"));
    MenuPlik->setObjectName(QStringLiteral("Plik"));
    MenuKlienci = menuBar()->addMenu(QStringLiteral("Klienci"));
    MenuKlienci->setObjectName(QStringLiteral("MKlienci"));
    MenuZlecenia = menuBar()->addMenu(QStringLiteral("&Zlecenia"));
    MenuZlecenia->setObjectName(QStringLiteral("MZlecenia"));
    MenuRepertorium = menuBar()->addMenu(QStringLiteral("Repertorium"));
    MenuRepertorium->setObjectName(QStringLiteral("MRepertorium"));
    MenuPrzeglad = menuBar()->addMenu(QStringLiteral("Przegląd"));
    MenuPrzeglad->setObjectName(QStringLiteral("Przeglad"));
    MenuRozliczenia = menuBar()->addMenu(QStringLiteral("Rozliczenia"));
    MenuRozliczenia->setObjectName(QStringLiteral("Rozliczenia"));
    MenuZasoby = menuBar()->addMenu(QStringLiteral("Zasoby"));
    MenuZasoby->setObjectName(QStringLiteral("Zasoby"));
    MenuPomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    MenuPomoc->setObjectName(QStringLiteral("Pomoc"));

    PlikZakoncz = MenuPlik->addAction(QStringLiteral("Zako&ńcz"));
    PlikZakoncz->setObjectName(QStringLiteral("PlikZakoncz"));
    platform::on(PlikZakoncz, &QAction::triggered, this, [this] { PlikZakonczClick(); });

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));

    SB = new TStatusBar(this);
    SB->AddPanel(QStringLiteral("Morven"), 75, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Od początku"), 200, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Data podstawowa"), 100, Qt::AlignCenter);
    SB->AddPanel(QString(), 180);
    SB->AddPanel(QStringLiteral("Kalkulator"), 30, Qt::AlignCenter, true);
    SB->AddPanel(QStringLiteral("Kalendarz"), 30, Qt::AlignCenter, true);
    SB->AddPanel(QStringLiteral("Data"), 100, Qt::AlignCenter);
    SB->AddPanel(QStringLiteral("Time"), 50, Qt::AlignCenter);
    setStatusBar(nullptr);
    auto* bottom = new QStatusBar(this);
    bottom->setObjectName(QStringLiteral("StatusBarFrame"));
    bottom->setSizeGripEnabled(false);
    bottom->addWidget(SB, 1);
    setStatusBar(bottom);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
}

void TRepertoriumTlumacza::FormResize() {
    if (SB && SB->PanelCount() > 3) SB->SetPanelWidth(3, width() - 625);
}
