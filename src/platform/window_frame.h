#pragma once
// The frame (border and title bar) that the window manager will put round a
// top-level window, learnt before the window is shown, so that the window
// can be given its place and size once, before the manager maps it, and is
// never moved after: what the manager does then (its rules, a tiling
// layout, a maximize, the user's moves) stands.

#include <QMargins>

class QWidget;

namespace tamrel {

struct ExpectedFrame {
  // Left, top (title bar and border), right and bottom, in the toolkit's
  // pixels; none where no window manager frames the window.
  QMargins margins;
  // A window manager runs and will frame the window (margins: what it said
  // the frame will be, or a guess where it did not answer).
  bool framed = false;
};

// A border of 4 and a title bar of 23 pixels at 96 dots per inch, scaled:
// the frame taken where the manager does not say.
QMargins GuessedFrame(int dpiX, int dpiY);

// Asks the window manager for the frame it will put round the top-level
// window, before the window is shown: on X11 the EWMH request
// _NET_REQUEST_FRAME_EXTENTS, which the manager answers by setting
// _NET_FRAME_EXTENTS on the unmapped window. The answer is waited for a
// short, bounded time (0.3 s at most, as events, not by looking again and
// again); a manager that does not answer by then gets the guess. Where no
// window manager runs the window gets no frame. On a window system other
// than X11, the frame is what the toolkit knows of it for the window it has
// made. Creates the window system's window.
ExpectedFrame AskFrameExtents(QWidget* window);

}  // namespace tamrel
