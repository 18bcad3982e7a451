/*
 * Shows one tip at a time from the tips file in a small dialog with a do-not-show box and
 * previous, next and close buttons. Each show runs FormActivate, which reads Numer and the
 * Niepokazuj flag, steps Tag to the next tip and passes the open file to ShowTip. The buttons
 * repeat that step forwards or backwards. Every handler opens the tips file anew and reads Numer
 * from it, so the file, not Tag, carries the position between calls. Setting writes go through
 * writeTipsSetting, which turns a failed write into a warning and lets the dialog go on.
 */
#include "app/UShortInfo.h"
#include "app/ProgramKey.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include "platform/Errors.h"
#include "platform/Handlers.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

// Global instance pointer; the destructor of the dialog it points to sets it back to null.
TShortInfo* ShortInfo = nullptr;

namespace {

const QString kUstawienia = QStringLiteral("Ustawienia");
const QString kInfo = QStringLiteral("Info");

// The tips file: the program folder (Path, ending with "/") and "Info.txt".
QString tipsFile() { return app::programFolder() + QStringLiteral("Info.txt"); }

// The tips window's own settings in the tips file: one that cannot be written (the program
// folder read-only, a full disk) is told once until a write to the file succeeds again, and
// the window goes on.
template <typename Write>
void writeTipsSetting(const platform::TIniFile& file, Write&& write) {
    // Only platform::FileError is caught here; any other exception thrown by write() propagates to
    // the caller.
    try {
        write();
        platform::WrittenAgain(file.FileName());
    } catch (const platform::FileError& e) {
        platform::WarnUntilWritten(file.FileName(),
                                   QStringLiteral("Nie można zapisać ustawień podpowiedzi w pliku %1.\n"
                                                  "Podpowiedzi są pokazywane dalej, ale program nie zapamięta, "
                                                  "która była ostatnia. Sprawdź, czy na dysku jest wolne miejsce "
                                                  "i czy folder programu można zapisywać.\n%2")
                                       .arg(file.FileName(), e.reason()));
    }
}

} // namespace

TShortInfo::TShortInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TShortInfo"));
    setWindowTitle(QStringLiteral("Podpowiedź"));
    resize(377, 157);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Label = new QLabel(this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setMargin(8);
    Label->setAutoFillBackground(true);
    Label->setBackgroundRole(QPalette::Base);
    Label->setForegroundRole(QPalette::Text);
    layout->addWidget(Label, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(6, 4, 6, 6);
    Niepokazuj = new QCheckBox(QStringLiteral("Nie pokazuj"), bottom);
    Niepokazuj->setObjectName(QStringLiteral("Niepokazuj"));
    Poprzednie = new QPushButton(QStringLiteral("Poprzednie"), bottom);
    Poprzednie->setObjectName(QStringLiteral("Poprzednie"));
    Nastepne = new QPushButton(QStringLiteral("Następne"), bottom);
    Nastepne->setObjectName(QStringLiteral("Nastepne"));
    Zamknij = new QPushButton(QStringLiteral("Zamknij"), bottom);
    Zamknij->setObjectName(QStringLiteral("Zamknij"));
    row->addWidget(Niepokazuj);
    row->addStretch(1);
    row->addWidget(Poprzednie);
    row->addWidget(Nastepne);
    row->addWidget(Zamknij);
    layout->addWidget(bottom);

    // Odp is created hidden and left out of both layouts, so it only carries a value and takes no
    // space.
    Odp = new QLabel(QStringLiteral("0"), this);
    Odp->setObjectName(QStringLiteral("Odp"));
    Odp->setVisible(false);

    platform::on(Niepokazuj, &QCheckBox::clicked, this, [this] { NiepokazujClick(); });
    platform::on(Poprzednie, &QPushButton::clicked, this, [this] { PoprzednieClick(); });
    platform::on(Nastepne, &QPushButton::clicked, this, [this] { NastepneClick(); });
    platform::on(Zamknij, &QPushButton::clicked, this, [this] { ZamknijClick(); });

    // primaryScreen() can return null when no screen is present, and the dialog then stays where
    // the window system puts it.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

TShortInfo::~TShortInfo() {
    // Only clears the global when it still names this dialog, so destroying another instance
    // leaves it intact.
    if (ShortInfo == this) ShortInfo = nullptr;
}

void TShortInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Because this runs on every show, hiding and reshowing the same dialog moves on by one tip
    // each time.
    platform::guarded([this] { FormActivate(); });
}

void TShortInfo::ShowTip(platform::TIniFile& file) {
    // Numer is written before the tip is read, so the next handler starts from this tip even
    // though it reads Numer from the file. If the write fails, only the warning appears and the
    // tip is still shown.
    writeTipsSetting(file, [&] { file.WriteInteger(kUstawienia, QStringLiteral("Numer"), Tag); });
    // The key is "i" followed by the number, e.g. Tag 4 reads i4; a missing key gives an empty
    // label.
    Label->setText(file.ReadString(kInfo, QStringLiteral("i") + QString::number(Tag), QString()));
}

void TShortInfo::FormActivate() {
    // Step 1.
    platform::TIniFile file(tipsFile());
    // Step 2: a change of the box writes the flag back.
    Tag = file.ReadInteger(kUstawienia, QStringLiteral("Numer"), 0);
    platform::setCheckedAndCall(Niepokazuj, file.ReadBool(kUstawienia, QStringLiteral("Niepokazuj"), false),
                                [this] { NiepokazujClick(); });
    // Step 3: the next tip, after the last one the first.
    const int maks = file.ReadInteger(kUstawienia, QStringLiteral("Maks"), 0);
    // Example: Numer 3 and Maks 5 give 4, and Numer 5 gives 1. With Maks missing (0), every show
    // lands on tip 1.
    if (Tag < maks) Tag = Tag + 1;
    else Tag = 1;
    // Step 4.
    ShowTip(file);
}

void TShortInfo::NastepneClick() {
    // Same stepping as FormActivate's step 3, but without rereading Niepokazuj; the file is
    // reopened for every click.
    platform::TIniFile file(tipsFile());
    Tag = file.ReadInteger(kUstawienia, QStringLiteral("Numer"), 0);
    const int maks = file.ReadInteger(kUstawienia, QStringLiteral("Maks"), 0);
    if (Tag < maks) Tag = Tag + 1;
    else Tag = 1;
    ShowTip(file);
}

void TShortInfo::PoprzednieClick() {
    platform::TIniFile file(tipsFile());
    Tag = file.ReadInteger(kUstawienia, QStringLiteral("Numer"), 0);
    // Maks is read for the wrap below: Numer 4 gives 3, and Numer 1 with Maks 5 gives 5.
    const int maks = file.ReadInteger(kUstawienia, QStringLiteral("Maks"), 0);
    // Before the first tip comes the last one.
    if (Tag < 2) Tag = maks;
    else Tag = Tag - 1;
    ShowTip(file);
}

void TShortInfo::NiepokazujClick() {
    platform::TIniFile file(tipsFile());
    writeTipsSetting(file, [&] { file.WriteBool(kUstawienia, QStringLiteral("Niepokazuj"), Niepokazuj->isChecked()); });
}

void TShortInfo::ZamknijClick() { close(); }
