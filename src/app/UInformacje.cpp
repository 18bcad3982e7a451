/*
 * Builds the about dialog: a white, fixed-size window that stacks the program picture, three navy
 * labels and an OK button in one vertical layout, and centres itself on the primary screen when
 * built. The hidden label Odp starts at "0". The destructor clears the global Informacje only
 * while it still points at this dialog.
 */
#include "app/UInformacje.h"
#include "app/ProgramPicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include "platform/Handlers.h"

// Global handle to the about dialog; the destructor sets it back to nullptr.
TInformacje* Informacje = nullptr;

TInformacje::TInformacje(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TInformacje"));
    setWindowTitle(QStringLiteral("Informacje"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    app::showProgramPicture(Image1, QStringLiteral("about.jpg"));
    layout->addWidget(Image1, 0, Qt::AlignHCenter);

    const QString navy = QStringLiteral("color: navy;");
    const QString navyBold = navy + QStringLiteral(" font-weight: bold;");
    Label1 = new QLabel(QStringLiteral("Travenko"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(navyBold + QStringLiteral(" font-size: 16pt;"));
    Label2 = new QLabel(QStringLiteral("Wersja: 4.0.4"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(navyBold);
    Label3 = new QLabel(QStringLiteral("Wydanie: 10.2007"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(navy);
    for (QLabel* l : {Label1, Label2, Label3}) layout->addWidget(l, 0, Qt::AlignHCenter);

    SpeedButton1 = new QPushButton(QStringLiteral("OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });

    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);

    // SetFixedSize pins the window to the layout's size hint, and adjustSize applies it before the
    // move, so rect() is the final size. Example: available centre (960,520) and a 200x300 dialog
    // (rect centre (99,149)) give a move to (861,371).
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

TInformacje::~TInformacje() {
    // Only a handle that names this dialog is cleared, so deleting another instance leaves a live
    // handle untouched.
    if (Informacje == this) Informacje = nullptr;
}

// close() only hides the dialog; no delete-on-close attribute is set here, so the object stays
// alive.
void TInformacje::SpeedButton1Click() { close(); }
