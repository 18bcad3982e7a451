#pragma once
// Windows that fit the screen they open on. The windows are laid out for a roomy screen; on a
// small one (1366x768, 1280x800) a dialog taller than the screen would put its buttons below
// the screen's edge, and a stored main-window geometry could leave the window half off-screen.
#include <QRect>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

// The area a window may take: the available geometry of the screen it opens on (or of the
// primary screen).
QRect availableArea(const QWidget* window);

// Moves and, when needed, shrinks a top-level window so that it lies inside `area` with its
// frame. Nothing else changes.
void keepInsideArea(QWidget* window, const QRect& area);

// A window whose designed size (its size, or what its layout needs) is larger than `area`
// shows its contents in a scroll area (once; the contents, their names and their layout stay
// as they are) and is made to fit; every window is then kept inside `area`.
void fitToArea(QWidget* window, const QRect& area);
inline void fitToScreen(QWidget* window) { fitToArea(window, availableArea(window)); }

// A window whose contents grow or shrink (a switch shows or hides a panel) takes the height
// they need, and at least `designedHeight`, as far as its screen allows; only where the screen
// is too small for them does it show them in a scroll area (as fitToArea does). A window that
// shows its contents in a scroll area already is sized to its page the same way, so that no
// scroll bar stays where the screen has room.
void fitHeightToContents(QWidget* window, int designedHeight);

// A window that grows while it is shown (a switch shows a panel) is fitted to its screen again
// after each change of its size: it moves back inside, or shows its contents in a scroll area
// when it has become taller or wider than the screen. Installed once per window.
void keepOnScreenWhileShown(QWidget* window);

// Widths that show a whole text at the control's font: an edit wide enough for `sample`, a
// push button for its own caption (without the style's wider minimum). Set as the control's
// minimum width, so that no layout squeezes the control below them.
int widthToShow(const QLineEdit* edit, const QString& sample);
void showWhole(QLineEdit* edit, const QString& sample);
void showWholeCaption(QPushButton* button);

} // namespace platform
