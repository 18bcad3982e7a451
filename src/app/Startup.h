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
// Start-up, the message loop when `loop`, the end, inside the entry's error handling: what
// escapes is shown in the standard error box. Returns 0. Needs the application object.
int Run(bool loop);
// The program's entry: start-up, the message loop, the end. Returns 0.
int WinMain(int argc, char** argv);

} // namespace app
