#include "platform/message_service.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/formula_text.h"
#include "platform/window_frame.h"

namespace tamrel {

namespace {

// A message stands on one line, as it is written, where that line takes no
// more than half the screen's width (and 800 pixels); Qt's box would wrap it
// from 500 pixels on. A longer message wraps, never inside a formula.
void LayOutAsWritten(QMessageBox& box, const QString& text, const QWidget* owner) {
  box.setTextFormat(Qt::PlainText);
  box.setText(KeepFormulasTogether(text));
  QLabel* label = nullptr;
  for (QLabel* l : box.findChildren<QLabel*>()) {
    if (l->text() == box.text()) label = l;
  }
  if (label == nullptr || text.contains(u'\n')) return;
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QMargins m = label->contentsMargins();
  const int line = label->fontMetrics().horizontalAdvance(box.text()) + m.left() + m.right() +
                   2 * label->margin() + 4;
  if (line <= std::min(screen->availableGeometry().width() / 2, 800)) label->setMinimumWidth(line);
}

// The box is at least as wide as its title needs in the title bar of the
// frame the window manager puts round it, so that the bar shows the whole
// title, not its first letter and dots: the title in the desktop's title
// font, bold as title bars draw it, with room beside it for the bar's icon
// and buttons (each about as wide as the bar is high) and a margin.
void WideEnoughForTitle(QMessageBox& box) {
  const ExpectedFrame frame = AskFrameExtents(&box);
  if (!frame.framed) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const int title = QFontMetrics(font).horizontalAdvance(box.windowTitle());
  const int bar = std::max(frame.margins.top(), 16);
  const int needed = title + 6 * bar - frame.margins.left() - frame.margins.right();
  auto* buttons = box.findChild<QDialogButtonBox*>();
  if (buttons == nullptr || box.layout() == nullptr) return;
  const QMargins m = box.layout()->contentsMargins();
  buttons->setMinimumWidth(std::max(buttons->minimumWidth(), needed - m.left() - m.right()));
}

// The program's message box: the exclamation icon, titled with the
// program's name, the text laid out as written; modal over its owner, which
// gets its activation back at once when the box closes, also where no
// window manager gives it back (the focus returns to the box that had it);
// not a window closed meanwhile.
QMessageBox::StandardButton ShowBox(QWidget* owner, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton first) {
  const QPointer<QWidget> window = owner ? owner->window() : nullptr;
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramTitle), QString(), buttons,
                  owner);
  box.setDefaultButton(first);
  LayOutAsWritten(box, text, owner);
  WideEnoughForTitle(box);
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  if (window && window->isVisible()) window->activateWindow();
  return answer;
}

}  // namespace

void QtMessageService::ShowExclamation(QWidget* owner, const QString& text) {
  ShowBox(owner, text, QMessageBox::Ok, QMessageBox::Ok);
}

MessageService::Answer QtMessageService::AskYesNoCancel(QWidget* owner, const QString& text) {
  // Cancel is the box's escape button: Escape and the close box answer it.
  switch (ShowBox(owner, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

}  // namespace tamrel
