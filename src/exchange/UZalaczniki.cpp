/*
 * Builds the attachments window and handles its buttons, which all act on the folder that
 * FolderZlecenia finds from the main window's active page and current row. Adding and removing
 * relist that folder through WyswietlTEMP afterwards. Showing and saving join the selected file's
 * name to the folder. The Usuń, Zapisz and Pokaż buttons follow the list's selection and go off
 * when focus leaves the list. Lack of room for a new order folder, a failed removal and a failed
 * copy are each reported in a warning box that names the file and the reason.
 */
#include "exchange/UZalaczniki.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include "app/URepertorium.h"
#include "exchange/FileList.h"
#include "orders/EntryFiles.h"
#include "orders/OrderDialogParts.h"
#include "orders/Settings.h"
#include "platform/Files.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/ScreenFit.h"
#include "platform/Services.h"
#include "platform/Shell.h"

// Cleared by the destructor when it names the instance being destroyed.
TZalaczniki* Zalaczniki = nullptr;

namespace {

// Creates a caption label under `parent` and gives it the object name, so it can be found by name
// like the other controls.
QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The order's files: plain and read-only ones, whatever their names (a file the user added
// whose name begins with a dot is an attachment like any other); no folders.
constexpr int kListed = platform::faReadOnly | platform::faHidden | platform::faArchive;

} // namespace

TZalaczniki::TZalaczniki(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TZalaczniki"));
    setWindowTitle(QStringLiteral("Załączniki"));
    // Not modal, so the main window stays usable while it shows; the flags keep it above other
    // windows with only a title and a close button.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Open.Title = QStringLiteral("Wybierz załącznik");

    auto* layout = new QVBoxLayout(this);
    // The layout sets no minimum or fixed size of its own, which leaves the window's size to
    // setFixedSize below.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto* values = new QGridLayout();
    Label8 = label(this, "Label8", QStringLiteral("Numer zlecenia:"));
    Label2 = label(this, "Label2", QStringLiteral("Data przyjęcia:"));
    Label3 = label(this, "Label3", QStringLiteral("Klient:"));
    Numer = label(this, "Numer", QStringLiteral("Numer-Rok"));
    Data = label(this, "Data", QStringLiteral("Data"));
    Klient = label(this, "Klient", QStringLiteral("Klient"));
    values->addWidget(Label8, 0, 0);
    values->addWidget(Numer, 0, 1);
    values->addWidget(Label2, 1, 0);
    values->addWidget(Data, 1, 1);
    values->addWidget(Label3, 2, 0);
    values->addWidget(Klient, 2, 1);
    values->setColumnStretch(1, 1);
    // A long client name takes a second line rather than being cut.
    Klient->setWordWrap(true);
    layout->addLayout(values);

    LV = orders::buildAttachmentList(this);
    QPalette palette = LV->palette();
    // The list takes the tooltip's base and text colours together, so its text stays readable on
    // that background.
    palette.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    LV->setPalette(palette);
    LV->header()->setSectionResizeMode(QHeaderView::Interactive);
    // 130 is only the starting width; WyswietlTEMP later fits the name column to its contents,
    // between 130 and 300.
    LV->setColumnWidth(0, 130);
    layout->addWidget(LV, 1);

    auto* buttons = new QHBoxLayout();
    PUsun = exchange::listButton(this, "PUsun", QStringLiteral("Usuń"));
    PZapisz = exchange::listButton(this, "PZapisz", QStringLiteral("Zapisz"));
    PPokaz = exchange::listButton(this, "PPokaz", QStringLiteral("Pokaż"));
    PDodaj = exchange::listButton(this, "PDodaj", QStringLiteral("Dodaj"));
    SpeedButton1 = exchange::listButton(this, "SpeedButton1", QStringLiteral("Zamknij"));
    for (QPushButton* b : {PUsun, PZapisz, PPokaz, PDodaj, SpeedButton1}) {
        // Five buttons share the narrow window's width, each as wide as its caption needs.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        platform::showWholeCaption(b);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Nothing is selected yet, so the three buttons that need a file start disabled.
    for (QPushButton* b : {PUsun, PZapisz, PPokaz}) b->setEnabled(false);
    // The designed width, or what the row of buttons needs at the font in use.
    setFixedSize(std::max(273, layout->totalMinimumSize().width()), 247);

    platform::on(PDodaj, &QPushButton::clicked, this, [this] { PDodajClick(); });
    platform::on(PUsun, &QPushButton::clicked, this, [this] { PUsunClick(); });
    platform::on(PPokaz, &QPushButton::clicked, this, [this] { PPokazClick(); });
    platform::on(PZapisz, &QPushButton::clicked, this, [this] { PZapiszClick(); });
    platform::on(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    platform::on(LV, &QTreeWidget::itemSelectionChanged, this, [this] { LVSelectItem(); });
    // A double-click opens the file the same way Pokaż does.
    platform::on(LV, &QTreeWidget::itemDoubleClicked, this, [this] { PPokazClick(); });
    new exchange::FocusHandlers(
        LV, [this] { LVEnter(); }, [this] { LVExit(); });
}

TZalaczniki::~TZalaczniki() {
    platform::disconnectChildren(this); // the list and its selection
    if (Zalaczniki == this) Zalaczniki = nullptr;
}

void TZalaczniki::showEvent(QShowEvent* event) {
    // First placed at the centre of the main window; afterwards where the user left it.
    if (!m_placed && parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        // Puts the dialog's centre on the centre of the main window's frame: with that centre at
        // (500, 400) and the dialog 273 by 247, it moves to (364, 277).
        move(owner.center() - QPoint(width() / 2, height() / 2));
        // Set only when a parent exists, so a show without a parent leaves the placing to the next
        // show.
        m_placed = true;
    }
    QDialog::showEvent(event);
}

QString TZalaczniki::FolderZlecenia() {
    TRepertoriumTlumacza* m = RepertoriumTlumacza;
    // Without the main window or its page stack there is no current order, and the empty result
    // makes every caller return without acting.
    if (!m || !m->System) return QString();
    platform::TQuery* list = nullptr;
    if (m->System->currentWidget() == m->Zlecenia) list = m->QZlecenia;
    else if (m->System->currentWidget() == m->Repertorium) list = m->QRepertorium;
    // A list with no rows has no current row to take the number and the year from.
    if (!list || list->RecordCount() < 1) return QString();
    return exchange::orderFolder(orders::programPath(), list->FieldByName(QStringLiteral("Zlecenie")).AsString(),
                                 list->FieldByName(QStringLiteral("Rok")).AsString());
}

QString TZalaczniki::selectedName() const { return orders::wybranyZalacznik(LV); }

void TZalaczniki::WyswietlTEMP(const QString& mask) {
    orders::wypelnijZalaczniki(LV, mask, kListed);
    LV->resizeColumnToContents(0);
    // The name column fits its widest name but stays between 130 and 300: names needing 80 get
    // 130, and names needing 420 get 300 and are cut.
    LV->setColumnWidth(0, std::clamp(LV->columnWidth(0), 130, 300));
}

void TZalaczniki::PDodajClick() {
    // A cancelled file dialog ends here, before the order folder is looked up or made.
    if (!Open.Execute()) return;
    const QString folder = FolderZlecenia();
    if (folder.isEmpty()) return;
    QString noRoom;
    // Only a failure that reports lack of room stops the copy with a warning; otherwise the copy
    // is tried into the order folder.
    if (!orders::makeOrderFolder(folder, &noRoom) && !noRoom.isEmpty())
        platform::Services::messages().MessageBox(
            QStringLiteral("Nie można dodać załącznika %1: nie można utworzyć folderu zlecenia %2/: na dysku nie ma "
                           "miejsca: %3\n\nZałącznik nie został dodany do zlecenia. Zwolnij miejsce na dysku i "
                           "dodaj go ponownie.")
                .arg(Open.FileName, folder, noRoom),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
    else orders::kopiujZalacznik(Open.FileName, folder + QStringLiteral("/"));
    // The list is refreshed whatever happened, so it shows what the folder holds now.
    WyswietlTEMP(folder + QStringLiteral("/*.*"));
}

void TZalaczniki::PUsunClick() {
    const QString name = selectedName();
    if (name.isEmpty()) return;
    const QString folder = FolderZlecenia();
    if (folder.isEmpty()) return;
    // A file that cannot be removed (a folder that cannot be written) is said with its reason;
    // it stays in the order, listed. One that is gone already is no failure.
    const QString file = folder + QStringLiteral("/") + name;
    QString reason;
    if (!platform::DeleteFile(file, &reason) && platform::FileGetAttr(file) != -1)
        platform::Services::messages().MessageBox(
            QStringLiteral("Nie można usunąć załącznika %1 z folderu %2/:\n%3\n\nZałącznik pozostał w zleceniu.")
                .arg(name, folder, reason),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
    // Relisting shows the file gone, or still listed when its removal failed.
    WyswietlTEMP(folder + QStringLiteral("/*.*"));
}

void TZalaczniki::PPokazClick() {
    const QString name = selectedName();
    if (name.isEmpty()) return;
    const QString folder = FolderZlecenia();
    if (folder.isEmpty()) return;
    // The file is handed to the shell's "open" action by its full path in the order folder.
    platform::Services::shell().ShellExecute(this, QStringLiteral("open"), folder + QStringLiteral("/") + name,
                                             QString(), QString(), platform::SW_SHOWNORMAL);
}

void TZalaczniki::PZapiszClick() {
    const QString name = selectedName();
    if (name.isEmpty()) return;
    const QString folder = FolderZlecenia();
    if (folder.isEmpty()) return;
    // The save dialog proposes the attachment's own name.
    Save.FileName = name;
    if (!Save.Execute()) return;
    // A copy that fails is said with its reason; the copy is written whole or not at all, so
    // whatever stood at the chosen path stays as it was.
    QString reason;
    if (!platform::CopyFile(folder + QStringLiteral("/") + name, Save.FileName, false, &reason))
        platform::Services::messages().MessageBox(
            QStringLiteral("Nie można zapisać kopii załącznika %1 w pliku %2:\n%3\n\nKopia nie została zapisana.")
                .arg(name, Save.FileName, reason),
            QStringLiteral("Uwaga"), platform::MB_OK | platform::MB_ICONWARNING);
}

void TZalaczniki::SpeedButton1Click() { close(); }

void TZalaczniki::LVSelectItem() {
    // Any selected row enables all three buttons; with no selection they are all disabled.
    const bool selected = !LV->selectedItems().isEmpty();
    for (QPushButton* b : {PUsun, PZapisz, PPokaz}) b->setEnabled(selected);
}

void TZalaczniki::LVEnter() { LVSelectItem(); }

void TZalaczniki::LVExit() {
    // Leaving the list disables them whatever the selection; LVEnter sets them again from the
    // selection.
    for (QPushButton* b : {PUsun, PZapisz, PPokaz}) b->setEnabled(false);
}
