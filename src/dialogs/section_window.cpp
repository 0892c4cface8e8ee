/*
 * A dialog-style window owned by the main window, never deleted on close, that passes activation
 * and close requests to callbacks set by SectionDialog; and a focusless box that paints a profile
 * sketch on white.
 */
#include "dialogs/section_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPainter>

namespace tamrel {

SectionWindow::SectionWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  // Closing must not delete the window: Unload hides it and schedules its deletion itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

bool SectionWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The base handling runs first; the callback then runs only on activation.
  if (event->type() == QEvent::WindowActivate && onActivated) {
    // A copy: the handler may unload the dialog.
    const std::function<void()> handler = onActivated;
    handler();
  }
  return handled;
}

void SectionWindow::closeEvent(QCloseEvent* event) {
  // The closing is never refused.
  event->accept();
  if (onCloseRequest) {
    const std::function<void()> handler = onCloseRequest;
    handler();
  }
}

ProfileSketchBox::ProfileSketchBox(ProfileSketch sketch, QWidget* parent)
    : QWidget(parent), sketch_(sketch) {
  setObjectName(QStringLiteral("pic1"));
  // Tab never stops on the sketch.
  setFocusPolicy(Qt::NoFocus);
}

void ProfileSketchBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  DrawProfileSketch(p, QRectF(rect()), sketch_);
}

}  // namespace tamrel
