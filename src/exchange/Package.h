#pragma once
// The order package's pieces that the commands of the main window share
// (exchange/MainExchange.cpp).
#include <QString>
#include <QStringList>

class QWidget;

namespace exchange {

// How long the archiver may run before it is stopped and the package given up (5 minutes;
// tests shorten it).
int archiverTimeoutMs();
void setArchiverTimeoutMs(int ms);

// The archiver to run: `7zz` in the folder named by the 7-Zip key's Path when it is there,
// else `7zz` from PATH.
QString archiverProgram(const QString& sevenZipFolder);

// One argument written for a parameter string, so that the shell's splitting gives it back
// unchanged (blanks, quotes and backslashes included).
QString quotedParameter(const QString& argument);

// Hands `files` to the mail tool of the program folder `path` (the desktop's mail client,
// `xdg-email --attach FILE --attach FILE...`), started in `folder` without a window of its own.
// Nothing waits for the mail client; when there is none (no xdg-email, or xdg-email finds no
// mail program) `noProgram` is said, once.
void sendByMail(QWidget* owner, const QString& path, const QStringList& files, const QString& folder,
                const QString& noProgram);

} // namespace exchange
