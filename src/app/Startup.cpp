#include "app/Startup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <functional>
#include "app/ProgramKey.h"
#include "app/StartupSafety.h"
#include "app/UInformacje.h"
#include "app/URepertorium.h"
#include "app/UShortInfo.h"
#include "app/UStarter.h"
#include "billing/URachunki.h"
#include "dictionaries/UDaneTlumacza.h"
#include "dictionaries/UNowaKategoria.h"
#include "dictionaries/UNowyKlient.h"
#include "dictionaries/URodzajDodaj.h"
#include "dictionaries/USzukajKlienta.h"
#include "exchange/UAgentNoweZlecenie.h"
#include "exchange/UZalaczniki.h"
#include "lists/USzukajKlient.h"
#include "lists/USzukajRepertorium.h"
#include "lists/USzukajZlecenie.h"
#include "lists/UZakresDat.h"
#include "orders/UDokumentDodaj.h"
#include "orders/UFirstTime.h"
#include "orders/UOdmowaZlecenia.h"
#include "orders/UZamykanie.h"
#include "orders/UZamykanieUstne.h"
#include "orders/UZlecenie.h"
#include "orders/UZlecenie1.h"
#include "orders/UZlecenieUstne.h"
#include "orders/UZlecenieZmien.h"
#include "orders/UZmienOdmowe.h"
#include "orders/UZmienUstne.h"
#include "platform/Activation.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/QtPolish.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/TextFields.h"

namespace app {

namespace {

template <typename T>
void create(T*& global, QWidget* owner, const std::function<void()>& step) {
    global = new T(owner);
    step();
}

// The end requested by the system. The signal handler writes one byte to a pipe; everything
// else happens in the message loop.
struct EndRequests {
    int pipe[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    QObject* quitFilter = nullptr;
    QMetaObject::Connection blocking, session;
    bool requested = false;
    bool stepQueued = false;
};

EndRequests& endRequests() {
    static EndRequests e;
    return e;
}

const int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The application's quit while the main window is open (the session's end quits it, closing
// every window at once, in the middle of whatever handler runs) becomes the orderly end.
class QuitWhileOpen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit && RepertoriumTlumacza &&
            RepertoriumTlumacza->isVisible()) {
            RequestEnd();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

extern "C" void onEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(endRequests().pipe[1], &byte, 1);
    errno = saved;
}

// The window that stands first between the request and the end: an open popup menu, else the
// innermost modal dialog, else any other visible dialog of the program (but the splash
// window); nullptr when none is open.
QWidget* openWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != Starter) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != RepertoriumTlumacza && w != Starter && qobject_cast<QDialog*>(w)) return w;
    return nullptr;
}

// Ends a dialog as its "Anuluj" does; one without such a button (a question box with Yes and
// No, a file dialog) is rejected, which is its cancelling answer. A dialog that refuses even
// that (the first-run numbering, which waits for its OK) is ended all the same: its caller goes
// on as after a dialog closed without an answer, and nothing of it is stored.
void cancel(QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) {
        w->close();
        return;
    }
    QPointer<QDialog> alive = dialog;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialog) && b->isEnabled() &&
            b->text().remove(QLatin1Char('&')) == QStringLiteral("Anuluj")) {
            b->click();
            break;
        }
    if (alive && alive->isVisible()) alive->reject();
    if (alive && alive->isVisible()) alive->done(QDialog::Rejected);
}

void endStep();

// The steps run from the loop that is about to wait: a modal dialog's while one is open, the
// main loop once every one has returned.
void queueEndStep() {
    EndRequests& e = endRequests();
    if (!e.requested || e.stepQueued) return;
    e.stepQueued = true;
    QTimer::singleShot(10, qApp, [] {
        endRequests().stepQueued = false;
        platform::guarded(endStep);
    });
}

void endStep() {
    if (!endRequests().requested) return;
    // One window a step, the innermost first: its caller goes on as after its "Anuluj" and
    // returns to the loop below, which takes the next step.
    if (QWidget* w = openWindow()) {
        cancel(w);
        return;
    }
    // Still starting (the main window not shown yet): the request waits for the main loop.
    if (!RepertoriumTlumacza || !RepertoriumTlumacza->isVisible()) return;
    EndRequests& e = endRequests();
    QObject::disconnect(e.blocking);
    e.requested = false;
    RepertoriumTlumacza->close();
}

} // namespace

void RequestEnd() {
    EndRequests& e = endRequests();
    if (!e.requested) {
        e.requested = true;
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            e.blocking = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, qApp, queueEndStep);
    }
    queueEndStep();
}

void HandleEndRequests() {
    EndRequests& e = endRequests();
    if (e.notifier) return;
    if (::pipe2(e.pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    e.notifier = new QSocketNotifier(e.pipe[0], QSocketNotifier::Read);
    QObject::connect(e.notifier, &QSocketNotifier::activated, e.notifier, [] {
        char buffer[64];
        while (::read(endRequests().pipe[0], buffer, sizeof buffer) > 0) {
        }
        RequestEnd();
    });
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kEndSignals) ::sigaction(s, &action, nullptr);
    e.quitFilter = new QuitWhileOpen(qApp);
    qApp->installEventFilter(e.quitFilter);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        e.session =
            QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) { RequestEnd(); });
}

void StopHandlingEndRequests() {
    EndRequests& e = endRequests();
    if (!e.notifier) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int s : kEndSignals) ::sigaction(s, &action, nullptr);
    QObject::disconnect(e.session);
    delete e.quitFilter;
    e.quitFilter = nullptr;
    QObject::disconnect(e.blocking);
    delete e.notifier;
    e.notifier = nullptr;
    ::close(e.pipe[0]);
    ::close(e.pipe[1]);
    e.pipe[0] = e.pipe[1] = -1;
    e.requested = false;
}

QWidget* StartUp(bool splash) {
    // One running program per program folder: a second one ends here, touching nothing.
    if (!lockProgramFolder()) return nullptr;
    // No NUL typed or pasted into any field of any window reaches a file or a statement.
    platform::keepNulOutOfTextFields();

    // Step 2: the main window first; loading it opens the database, then FormCreate runs.
    RepertoriumTlumacza = new TRepertoriumTlumacza();
    // What an interrupted earlier run left behind, before any list shows the register.
    cleanUpInterruptedRun();
    QWidget* owner = RepertoriumTlumacza;

    // Steps 3 and 4: the splash window over the creation of every dialog window.
    if (splash) {
        Starter = new TStarter();
        Starter->show();
        Starter->StepIt();
    }
    const std::function<void()> step = [] {
        if (Starter) Starter->StepIt();
    };
    create(OdmowaZlecenia, owner, step);
    create(SzukajKlienta, owner, step);
    create(DokumentDodaj, owner, step);
    create(NowyKlient, owner, step);
    create(FirstTime, owner, step);
    create(NowaKategoriaDokumentu, owner, step);
    create(ZakonczUstne, owner, step);
    create(Zlecenie, owner, step);
    create(ZlecenieUstne, owner, step);
    create(RepertoriumSZaawansowane, owner, step);
    create(ZlecenieSZaawansowane, owner, step);
    create(KlientSZaawansowane, owner, step);
    create(Zakoncz, owner, step);
    create(ZlecenieZmien, owner, step);
    create(DaneTlumacza, owner, step);
    create(RodzajDodaj, owner, step);
    create(ZmienUstne, owner, step);
    create(ZmienOdmowe, owner, step);
    create(Informacje, owner, step);
    create(Zalaczniki, owner, step);
    create(Rachunki, owner, step);
    create(AgentNoweZlecenie, owner, step);
    create(Zlecenie1, owner, step);
    create(ShortInfo, owner, step);
    create(ZakresDat, owner, step);
    platform::ActivationTracker::instance().registerNonModal(Zalaczniki);

    // Step 5: the main window appears, the splash window goes.
    RepertoriumTlumacza->show();
    if (Starter) {
        Starter->close();
        delete Starter;
        Starter = nullptr;
    }
    return RepertoriumTlumacza;
}

void DestroyWindows() {
    delete Starter;
    Starter = nullptr;
    QWidget* dialogs[] = {OdmowaZlecenia,
                          SzukajKlienta,
                          DokumentDodaj,
                          NowyKlient,
                          FirstTime,
                          NowaKategoriaDokumentu,
                          ZakonczUstne,
                          Zlecenie,
                          ZlecenieUstne,
                          RepertoriumSZaawansowane,
                          ZlecenieSZaawansowane,
                          KlientSZaawansowane,
                          Zakoncz,
                          ZlecenieZmien,
                          DaneTlumacza,
                          RodzajDodaj,
                          ZmienUstne,
                          ZmienOdmowe,
                          Informacje,
                          Zalaczniki,
                          Rachunki,
                          AgentNoweZlecenie,
                          Zlecenie1,
                          ShortInfo,
                          ZakresDat};
    for (QWidget* w : dialogs) delete w; // each clears its own global
    platform::ActivationTracker::instance().unwatch();
    delete RepertoriumTlumacza;
    RepertoriumTlumacza = nullptr;
    unlockProgramFolder();
}

QString KeepDamagedRegistry() {
    const QString file = platform::registryFilePath();
    const QString base = file + QStringLiteral(".damaged");
    QString kept = base;
    for (int n = 1; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('.') + QString::number(n);
    return QFile::rename(file, kept) ? kept : QString();
}

bool SettingsLetTheProgramStart() {
    using platform::MB_ICONERROR;
    using platform::MB_OK;
    auto& messages = platform::Services::messages();
    const QString title = platform::applicationTitle();
    QString unreadable;
    const platform::RegistryFileState registry = platform::registryFileState(&unreadable);
    if (registry == platform::RegistryFileState::Unreadable) {
        // Its settings may all be there: it is left as it is, for the user to give the
        // program back the right to read it.
        messages.MessageBox(unreadable + QStringLiteral("\n\nProgram zostanie zamknięty."), title,
                            MB_OK | MB_ICONERROR);
        return false;
    }
    if (registry == platform::RegistryFileState::Damaged) {
        const QString file = platform::registryFilePath();
        const QString kept = KeepDamagedRegistry();
        const QString text = kept.isEmpty()
                                 ? QStringLiteral(
                                       "Plik ustawień programu %1 jest uszkodzony i nie daje się odczytać. "
                                       "Nie można go też zachować pod inną nazwą; pozostawiono go bez zmian.\n\n"
                                       "Program zostanie zamknięty.")
                                       .arg(QDir::toNativeSeparators(file))
                                 : QStringLiteral(
                                       "Plik ustawień programu %1 jest uszkodzony i nie daje się odczytać. "
                                       "Zachowano go bez zmian jako %2.\n\n"
                                       "Uruchom travenko-setup, aby ponownie wskazać folder programu; "
                                       "program zostanie teraz zamknięty.")
                                       .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(kept));
        messages.MessageBox(text, title, MB_OK | MB_ICONERROR);
        return false;
    }
    QString folder;
    try {
        folder = programFolder();
    } catch (const platform::Error&) {
        folder.clear(); // a Path of another type names no folder either
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        const QString text = folder.isEmpty()
                                 ? QStringLiteral(
                                       "Nie wskazano folderu programu (wartość Path w pliku ustawień %1).\n\n"
                                       "Uruchom travenko-setup, aby przygotować folder programu.")
                                       .arg(QDir::toNativeSeparators(platform::registryFilePath()))
                                 : QStringLiteral(
                                       "Folder programu %1 nie istnieje.\n\n"
                                       "Uruchom travenko-setup, aby przygotować folder programu, "
                                       "albo przywróć ten folder.")
                                       .arg(QDir::toNativeSeparators(folder));
        messages.MessageBox(text, title, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void InitProcess() {
    platform::setApplicationTitle(QStringLiteral("Travenko"));
    // Polish whatever the system's locale: Qt's own controls and dialogs, and the program's
    // dates and numbers.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    platform::installQtTranslations();
    platform::initFormatsFromLocale();
}

int Run(bool loop) {
    // The system's requests to end are handled from the start, so that one made during the
    // start-up ends the program cleanly too.
    if (loop) HandleEndRequests();
    // Whatever ends the program before its main window's close (a start whose database cannot be
    // opened) is a failure for whoever started it.
    int status = 0;
    try {
        if (!SettingsLetTheProgramStart()) {
            if (loop) StopHandlingEndRequests();
            return 1;
        }
        if (StartUp(loop)) {
            platform::ActivationTracker::instance().ensureFirstActivation();
            // Step 6.
            if (loop) QApplication::exec();
            // A loop ended without the main window's close (the session's end quits the
            // application): the window is closed now, so its settings are saved all the same.
            if (loop && RepertoriumTlumacza && RepertoriumTlumacza->isVisible()) RepertoriumTlumacza->close();
        }
    } catch (const std::exception& e) {
        // Step 7: what escapes the start-up is shown in the standard error box.
        platform::showCaught(e);
        status = 1;
    } catch (...) {
        platform::showCaughtUnknown();
        status = 1;
    }
    // A start that failed leaves nothing of its run behind: its windows go and the folder's lock
    // file and run mark with them, also without a message loop.
    if (loop || status != 0) DestroyWindows();
    if (loop) StopHandlingEndRequests();
    return status;
}

int WinMain(int argc, char** argv) {
    // Step 1.
    QApplication application(argc, argv);
    InitProcess();
    return Run(true);
}

} // namespace app
