// travenko-setup [FOLDER]: lays out a program folder (by default ~/Travenko/), writes the
// registry value Path and the alias of the register database. Never replaces what exists.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

#include "install/Setup.h"
#include "platform/Errors.h"

// Exit code 0 after a successful setup and 1 for a usage error or any caught error.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Drops the program's own name, leaving only the user's arguments.
    const QStringList args = app.arguments().mid(1);
    // Two or more arguments are a usage error: the help goes to stderr and the exit code is 1. A
    // lone -h or --help prints the same text to stdout and exits 0.
    if (args.size() > 1 ||
        (args.size() == 1 && (args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help")))) {
        (args.size() > 1 ? err : out)
            << "Użycie: travenko-setup [FOLDER]\n"
               "Przygotowuje folder programu Travenko (domyślnie ~/Travenko/): bazę danych, folder Data,\n"
               "szablon, plik podpowiedzi, stronę pomocy i obrazy; zapisuje folder programu w rejestrze\n"
               "i ustawienia połączenia z bazą. Istniejących plików i bazy nigdy nie zastępuje.\n";
        return args.size() > 1 ? 1 : 0;
    }

    // Only a leading "~" or "~/" is expanded. For example, "~/Travenko/" becomes the home path
    // followed by "/Travenko/". A form such as "~name/" is passed on unchanged.
    QString folder = args.isEmpty() ? QStringLiteral("~/Travenko/") : args[0];
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);

    try {
        const install::SetupReport report = install::setupProgramFolder(folder);
        // An empty created list means every part already existed, so one summary line stands in
        // for the item list.
        if (report.created.isEmpty()) {
            out << "Folder programu " << QDir::cleanPath(QDir(folder).absolutePath())
                << "/ jest już zainstalowany; niczego nie zmieniono.\n";
        }
        for (const QString& item : report.created) out << "Utworzono: " << item << '\n';
        // Kept items are listed only when something was created, so a run that changed nothing
        // prints just the summary.
        if (!report.created.isEmpty()) {
            for (const QString& item : report.kept) out << "Pozostawiono bez zmian: " << item << '\n';
        }
        return 0;
    } catch (const platform::Error& e) {
        err << "travenko-setup: " << e.message() << '\n';
    } catch (const std::exception& e) {
        err << "travenko-setup: " << e.what() << '\n';
    }
    return 1;
}
