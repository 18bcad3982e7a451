#pragma once
// Text as it enters a field. A NUL can be pasted (or dropped) into an edit, but nothing the
// program writes can hold one: the registry and the INI files end a value there, a statement
// ends at it, a page carries it raw. So a NUL is dropped from the text the moment it enters
// any text field of any window (a line edit, the edit of an editable combo box, a masked
// date edit, a plain or rich text edit), and the rest of the text is kept as it came. Date
// and number pickers take only what their own rules read as a date or a number.
#include <QString>

namespace platform {

// From now on every text field is guarded as it is first made ready to be shown (polished),
// before anything can be typed or pasted into it. Installed once on the application; later
// calls change nothing.
void keepNulOutOfTextFields();

} // namespace platform
