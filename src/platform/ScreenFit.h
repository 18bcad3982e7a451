#pragma once
// Windows that fit the screen they open on. The windows are laid out for a roomy screen; on a
// small one (1366x768, 1280x800) a dialog taller than the screen would put its buttons below
// the screen's edge, and a stored main-window geometry could leave the window half off-screen.
#include <QRect>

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

} // namespace platform
