#pragma once
// The program's start-up and end: the main window first, then the splash window over the
// creation of every dialog window, in their fixed order.
#include <QWidget>

namespace app {

// Creates the main window and every dialog window as the program starts (the splash window
// shown when `splash`); the main window is returned shown. Raises what the start-up raises.
// Returns nullptr, having told the user, when another running program holds the program folder.
QWidget* StartUp(bool splash);
// Destroys every window still alive (the main window last).
void DestroyWindows();
// The checks before anything is written: a registry file that is there but cannot be read
// (its permissions) is said in a message box that names it and is left as it is; one whose
// content cannot be read as a registry file is kept as registry.reg.damaged (never replacing
// an earlier one) and said in a message box; a program
// folder (Path) that is missing or names no folder is said with the command that sets it up.
// False when the program must end.
bool SettingsLetTheProgramStart();
// Renames the damaged registry file to registry.reg.damaged (.1, .2, ... when taken); the new
// name, or "" when it could not be renamed.
QString KeepDamagedRegistry();
// The process as the program runs it: its title, the Polish locale and Qt's Polish
// translations whatever the system's locale, the process-wide format.
void InitProcess();
// Start-up, the message loop when `loop`, the end, inside the entry's error handling: what
// escapes is shown in the standard error box. Returns 0, or 1 when the settings did not let the
// program start or the start failed (a database that cannot be opened): then its windows are
// gone and the program folder's lock released, loop or not. Needs the application object.
int Run(bool loop);
// The end that the system asks for (SIGTERM at logout or shutdown, SIGINT, SIGHUP, the
// session's end) is made like the user's closing of the main window: once installed, such a
// request ends every open dialog as its "Anuluj" does (a question box with its cancelling
// answer; one that refuses its cancel, as the first-run numbering does, is ended all the same,
// storing nothing), then, back in the main loop with nothing open, closes the main window, so its
// settings are saved and the message loop ends; the end of Run releases the folder's lock. The
// signal handlers only write to a pipe that the message loop watches.
void HandleEndRequests();
// Back to the default handling of those signals.
void StopHandlingEndRequests();
// Asks for that end from within the program (what the handled signals and the session's end do).
void RequestEnd();
// The program's entry: start-up, the message loop, the end. Returns 0.
int WinMain(int argc, char** argv);

} // namespace app
