#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMargins>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include "platform/window_frame.h"

namespace tamrel {

ScreenInfo QueryScreen(const QWidget* widget) {
  const QScreen* screen = widget ? widget->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  ScreenInfo info;
  if (screen) {
    info.dpiX = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
    info.dpiY = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    info.geometry = screen->geometry();
    info.available = screen->availableGeometry();
  }
  return info;
}

QString LocaleOnePointOne() {
  return QLocale().toString(1.1, 'f', 1);
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString FirstFileFolder(const QString& programDir) {
  // The rights of this process, as a save would use them: write (a new
  // entry) and search in the folder. A read-only file system says no too.
  const QByteArray folder = QFile::encodeName(programDir);
  if (!programDir.isEmpty() &&
      ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0) {
    return programDir;
  }
  return DocumentsFolder();
}

int TwipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect OuterRectangle(const QWidget* window) {
  // The window system's own record, brought up to date where a change of
  // the frame has made it stale; the widget's copy may lag behind it.
  if (const QWindow* handle = window->windowHandle()) return handle->frameGeometry();
  return window->frameGeometry();
}

void PlaceBeforeShown(QWidget* window, QPoint topLeft, QSize client, const QMargins& frame) {
  // The client area's own place: the manager puts the client window where
  // it is asked to (static gravity, the toolkit's way for a client
  // geometry) and its frame round it.
  window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), client));
}

QPoint KeepOnScreen(const QRect& outer, const QRect& available) {
  // Along each side: not past the far edge where it fits, never before
  // the near one.
  const auto along = [](int at, int size, int from, int length) {
    return std::max(from, std::min(at, from + length - size));
  };
  return {along(outer.x(), outer.width(), available.x(), available.width()),
          along(outer.y(), outer.height(), available.y(), available.height())};
}

void CentreBeforeShown(QWidget* window) {
  const ExpectedFrame frame = AskFrameExtents(window);
  const ScreenInfo screen = QueryScreen(window);
  const QRect& s = screen.geometry;
  const QSize outer = window->size().grownBy(frame.margins);
  const QPoint at(s.x() + (s.width() - outer.width()) / 2,
                  s.y() + (s.height() - outer.height()) / 2);
  PlaceBeforeShown(window, KeepOnScreen(QRect(at, outer), screen.available), window->size(),
                   frame.margins);
}

}  // namespace tamrel
