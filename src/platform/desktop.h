#pragma once
// What the program asks the desktop: the screen's dots per inch and size,
// the locale's way of writing a decimal number, the user's documents
// folder, and the twips (1/1440 inch) in which the windows are designed.

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace tamrel {

struct ScreenInfo {
  int dpiX = 96;    // logical dots per inch, horizontal
  int dpiY = 96;    // and vertical
  QRect geometry;   // the whole screen, pixels
  QRect available;  // the part of it that panels and docks leave to windows
};

// The screen the widget is on (the primary screen when it has none yet).
ScreenInfo QueryScreen(const QWidget* widget);

// The number 1.1 formatted with one decimal in the user's locale.
QString LocaleOnePointOne();

// The user's documents folder as Qt's standard locations name it; the home
// folder where they name none or the folder does not exist.
QString DocumentsFolder();

// The folder the Open and Save As dialogs start in before the user has
// chosen one: the program directory where the user may make files in it
// (a build run from its own folder), else the user's documents folder
// (DocumentsFolder): an installed program's folder belongs to the system,
// and a project proposed there could not be saved.
QString FirstFileFolder(const QString& programDir);

// Twips to pixels at a number of dots per inch, rounded to whole pixels.
int TwipsToPixels(double twips, double dpi);

// The outer rectangle of a top-level window: the client area and the frame
// that the window system has put round it (none yet: the client area).
QRect OuterRectangle(const QWidget* window);

// Gives a top-level window that is not shown yet its client size, and puts
// its outer rectangle, the client area in the given frame (the one the
// window manager will put round it, AskFrameExtents), at a point of the
// screen. The manager maps it there, with that size; from then on the
// program leaves it alone, wherever the manager or the user puts it.
void PlaceBeforeShown(QWidget* window, QPoint topLeft, QSize client, const QMargins& frame);

// Where an outer rectangle stands on the screen: where it was put, as far
// as that lies inside the available area. Along a side where it fits it is
// moved just far enough to lie wholly inside (a dialog beside a main
// window near the screen's edge keeps its buttons on the screen); along a
// side where it is larger than that area it starts at the area's near
// edge, so its top-left corner (title bar, menu bar and close box) stays
// inside, and as much of itself as it can.
QPoint KeepOnScreen(const QRect& outer, const QRect& available);

// Puts a top-level window that is not shown yet so that its outer
// rectangle, with the frame the window manager will put round it
// (AskFrameExtents), is centred on its screen, kept inside the available
// area (KeepOnScreen).
void CentreBeforeShown(QWidget* window);

}  // namespace tamrel
