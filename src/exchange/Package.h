#pragma once
// The order package's pieces that the commands of the main window share
// (exchange/MainExchange.cpp).
#include <QString>
#include <QStringList>
#include <functional>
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

// Hands `files` to the mail tool from a folder of their own: they are moved into a new folder
// Data/TEMP/do-wyslania-<date and time>/ first, which no later order or send clears and whose
// files are no attachments, so the mail program finds them whether or when the mail is sent;
// they stay there until the user removes them. `notSent` ("Zlecenie 7-2026 nie zostało
// wysłane") begins the one box said when they are not handed on: with no mail program (the box
// names the folder and the files), or when the folder cannot be made or the files moved into
// it (nothing is handed on, and the files, the program's copies, are removed; `instead`, what
// the user can send by hand, ends that box).
// The folder is filled under a working name in the program's working folder and put in place
// in one rename once whole, so that an end meanwhile never leaves it with part of the files.
// `beforeMail`, when given, runs with the folder in place (ending with "/"), just before the
// mail program is called.
void sendFromOwnFolder(QWidget* owner, const QString& path, const QStringList& files, const QString& notSent,
                       const QString& instead, const std::function<void(const QString& folder)>& beforeMail = {});
// For the tests: runs with each path put in place while files are handed on, each file moved
// into the folder being filled and then that folder once in place (ending with "/").
void setHandingOnStep(std::function<void(const QString&)> step);
} // namespace exchange
