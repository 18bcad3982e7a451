#pragma once
// The order package's pieces that the commands of the main window share
// (exchange/MainExchange.cpp).
#include <QString>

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

// Hands `file` to the mail tool of the program folder `path` (the desktop's mail client,
// `xdg-email --attach FILE`), started in `folder` without a window of its own; nothing waits
// for it and a failure to start is not reported.
void sendByMail(QWidget* owner, const QString& path, const QString& file, const QString& folder);

} // namespace exchange
