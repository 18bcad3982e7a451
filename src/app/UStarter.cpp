/*
 * Builds a frameless splash dialog on a white background with a picture, title, version and status
 * labels and a progress bar, centred on the primary screen. StepIt advances the bar by one and
 * lets pending non-input events run, so the splash repaints while startup work holds the main
 * thread.
 */
#include "app/UStarter.h"
#include "app/ProgramPicture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TStarter* Starter = nullptr;

TStarter::TStarter(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TStarter"));
    setWindowTitle(QStringLiteral("Travenko"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    app::showProgramPicture(Image1, QStringLiteral("splash.jpg"));
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    const QString navyBold = QStringLiteral("color: navy; font-weight: bold;");
    Label1 = new QLabel(QStringLiteral("Travenko"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(navyBold + QStringLiteral("font-size: 16pt;"));
    Label2 = new QLabel(QStringLiteral("Wersja: 4.0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(navyBold);
    Label3 = new QLabel(QStringLiteral("Uruchamianie aplikacji..."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Modul = new QLabel(QStringLiteral("Travenko"), this);
    Modul->setObjectName(QStringLiteral("Modul"));
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    // The bar starts at 1 of 28, so 27 StepIt calls fill it. QProgressBar ignores values above the
    // maximum, so later calls leave it full.
    PB->setRange(0, 28);
    PB->setValue(1);
    PB->setTextVisible(false);
    // The casts give the braced list one element type; without them no initializer_list could be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Modul), static_cast<QWidget*>(PB)})
        layout->addWidget(w);
    resize(420, 260);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

TStarter::~TStarter() {
    if (Starter == this) Starter = nullptr;
}

void TStarter::StepIt() {
    PB->setValue(PB->value() + 1);
    repaint();
    // User input stays queued, so clicks and keys are not acted on mid-start, while paint and
    // timer events still run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
