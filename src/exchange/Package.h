#pragma once
// The order package's pieces that the commands of the main window share
// (exchange/MainExchange.cpp).
#include <QString>
#include <QStringList>
#include "platform/Shell.h"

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
                const platform::NoProgram& noProgram);

// What is said when no mail program takes `files` (files of the staging folder), `notSent`
// first: the files are put into a folder of their own in the staging folder,
// Data/TEMP/niewyslane-<date and time>/, which no next order clears and whose files are no
// attachments, and the box names it and them. They stay there until the user removes them.
platform::NoProgram leftForTheUser(const QString& notSent, const QStringList& files);

} // namespace exchange
