#pragma once
// The pictures of the splash and about windows, read from the program folder.
#include <QString>

class QLabel;

namespace app {

// Shows the picture `fileName` of the program folder in `label`. A picture that cannot be read
// (or a program folder that cannot be found) is said in the standard error box, naming the
// file; the window then goes on without it.
void showProgramPicture(QLabel* label, const QString& fileName);

} // namespace app
