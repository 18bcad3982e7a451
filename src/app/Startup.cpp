#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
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

namespace app {

namespace {

template <typename T>
void create(T*& global, QWidget* owner, const std::function<void()>& step) {
    global = new T(owner);
    step();
}

} // namespace

QWidget* StartUp(bool splash) {
    // One running program per program folder: a second one ends here, touching nothing.
    if (!lockProgramFolder()) return nullptr;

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
    if (!platform::registryFileReadable()) {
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
    try {
        if (!SettingsLetTheProgramStart()) return 1;
        if (!StartUp(loop)) return 0;
        platform::ActivationTracker::instance().ensureFirstActivation();
        // Step 6.
        if (loop) QApplication::exec();
    } catch (const std::exception& e) {
        // Step 7: what escapes the start-up is shown in the standard error box.
        platform::showCaught(e);
    } catch (...) {
        platform::showCaughtUnknown();
    }
    if (loop) DestroyWindows();
    return 0;
}

int WinMain(int argc, char** argv) {
    // Step 1.
    QApplication application(argc, argv);
    InitProcess();
    return Run(true);
}

} // namespace app
