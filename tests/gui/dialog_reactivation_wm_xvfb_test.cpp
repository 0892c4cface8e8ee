// A number typed into a built-up section dialog's box, the box not left,
// when the user clicks into the main window and then back into the dialog,
// or on the dialog's close box: under openbox on Xvfb, with the X server's
// own pointer and keys (xdotool). The number is committed as leaving the
// box commits it, with its check and the program's own message box, and the
// saved project holds it.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>
#include <optional>

#include "calc/defaults.h"
#include "dialogs/built_up_dialog.h"
#include "files/project_file.h"
#include "main_window_fixture.h"
#include "platform/desktop.h"
#include "platform/picture_box.h"
#include "window_manager_user.h"

namespace tamrel {

using testing::HasWindowFrame;
using testing::StartedWindow;
using testing::Xdotool;

namespace {

// A click of the X server's pointer at a point of the toolkit's screen.
bool ClickAt(QPoint global) {
  return Xdotool(
      {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

bool ClickMiddleOf(const QWidget* w) {
  return ClickAt(w->mapToGlobal(w->rect().center()));
}

// A point of the main window that no dialog covers, on something that takes
// no focus (a result picture, a frame, a label): a click there only makes
// the main window the active one.
std::optional<QPoint> PlainPointOf(QWidget* main) {
  const QRect r = main->geometry();
  for (int y = r.top() + r.height() / 4; y < r.bottom(); y += 16) {
    for (int x = r.left() + 16; x < r.right(); x += 16) {
      const QPoint p(x, y);
      QWidget* at = QApplication::widgetAt(p);
      if (at == nullptr || at->window() != main) continue;
      if (qobject_cast<PictureBox*>(at) != nullptr) return p;
    }
  }
  return std::nullopt;
}

// The close box at the right end of the manager's title bar.
QPoint CloseBoxOf(const QWidget* window) {
  const QRect frame = OuterRectangle(window);
  const int title = window->geometry().y() - frame.y();
  return {frame.right() - title / 2, frame.top() + title / 2};
}

struct Case {
  const char* what;
  Member member;
  const char* item;
  Variant DesignState::*h;
  const char* typed;
  bool closeBox;  // the second click: the close box, not the dialog
  double stored;  // H afterwards in the design state and the saved file
  QStringList shown;
};
const Case kCases[] = {
    {"stiffener, 300, back into the dialog",
     Member::Stiffener,
     "mnustifftb",
     &DesignState::stifftb_h,
     "300",
     false,
     300.0,
     {}},
    {"stiffener, 300, close box",
     Member::Stiffener,
     "mnustifftb",
     &DesignState::stifftb_h,
     "300",
     true,
     300.0,
     {}},
    // A ring frame's H below its limit is set back to 5 when the box is left.
    {"ring frame, 3, back into the dialog",
     Member::RingFrame,
     "mnugirdtb",
     &DesignState::girdtb_h,
     "3",
     false,
     5.0,
     {" H >= 5 "}},
    {"ring frame, 3, close box",
     Member::RingFrame,
     "mnugirdtb",
     &DesignState::girdtb_h,
     "3",
     true,
     5.0,
     {" H >= 5 "}},
};

}  // namespace

class DialogReactivationWmXvfbTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void aNumberTypedBeforeGoingToTheMainWindowIsKept_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCases)); ++i) QTest::newRow(kCases[i].what) << i;
  }

  void aNumberTypedBeforeGoingToTheMainWindowIsKept() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    QTemporaryDir dir;
    const QString file = dir.filePath("typed.tmr");
    StartedWindow s;
    QVERIFY2(s.active, c.what);
    // The program's own message boxes, each closed with Enter once it is up.
    s.messages.realBoxes = true;
    TamrelWindow& w = s.w();
    if (c.member == Member::RingFrame) w.cylinder1->click();  // ring stiffened
    w.MenuItem(c.item)->trigger();
    auto* d = dynamic_cast<BuiltUpDialog*>(w.SectionDialogSet().Existing(c.member, kTBuiltUp));
    QVERIFY2(d != nullptr, c.what);
    QWidget* dialog = d->Window();
    QVERIFY2(QTest::qWaitFor([&] {
               return d->Filled() && QApplication::activeWindow() == dialog &&
                      HasWindowFrame(dialog) && testing::StandsStill(dialog, 200, 5000);
             }),
             c.what);
    const double before = (s.ds.*c.h).value();
    QVERIFY2(before != c.stored, c.what);

    // Into H, over its text, the number; the box is not left.
    QLineEdit* box = d->Box(Quantity::H);
    QVERIFY2(ClickMiddleOf(box), c.what);
    QVERIFY2(QTest::qWaitFor([&] { return box->hasFocus(); }), c.what);
    QVERIFY2(Xdotool({"key", "ctrl+a", "BackSpace"}), c.what);
    QVERIFY2(Xdotool({"type", "--delay", "40", c.typed}), c.what);
    QVERIFY2(QTest::qWaitFor([&] { return box->text() == QString::fromLatin1(c.typed); }),
             qPrintable(QString("%1: the box shows %2").arg(c.what, box->text())));

    // A click into the main window, then back.
    const std::optional<QPoint> plain = PlainPointOf(&w);
    QVERIFY2(plain.has_value(), c.what);
    QVERIFY2(ClickAt(*plain), c.what);
    QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }), c.what);
    if (c.closeBox) {
      QVERIFY2(ClickAt(CloseBoxOf(dialog)), c.what);
      if (!c.shown.isEmpty()) {
        // The click's activation commits the number and shows the message;
        // the close request that comes while the message stands is dropped,
        // as every request to a window behind a modal one. The user closes
        // the dialog again once the message is answered.
        QVERIFY2(QTest::qWaitFor([&] { return s.messages.shown == c.shown; }), c.what);
        QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }),
                 c.what);
        QTest::qWait(300);  // the dropped request has come and gone
        QVERIFY2(d->Loaded(), c.what);
        QVERIFY2(ClickAt(CloseBoxOf(dialog)), c.what);
      }
      QVERIFY2(QTest::qWaitFor([&] { return !d->Loaded(); }), c.what);
    } else {
      QVERIFY2(ClickMiddleOf(dialog->findChild<QWidget*>(QStringLiteral("pic1"))), c.what);
      QVERIFY2(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }), c.what);
    }
    // The handlers of the click have run by now; the number is stored by
    // them, or never.
    static_cast<void>(QTest::qWaitFor([&] { return (s.ds.*c.h).value() == c.stored; }, 2000));
    QVERIFY2(s.messages.shown == c.shown,
             qPrintable(QString("%1: messages %2").arg(c.what, s.messages.shown.join('|'))));
    QVERIFY2((s.ds.*c.h).value() == c.stored,
             qPrintable(QString("%1: H = %2").arg(c.what).arg((s.ds.*c.h).value())));
    if (!c.closeBox) {
      QVERIFY2(box->text() == QString::number(c.stored),
               qPrintable(QString("%1: the box shows %2").arg(c.what, box->text())));
    }

    // The saved project holds it.
    s.fileDialogs.answers = {file};
    w.MenuItem("mnusaveas")->trigger();
    DesignState back;
    SetDefaults(back);
    ReadProjectFile(back, file.toStdString());
    QVERIFY2((back.*c.h).value() == c.stored,
             qPrintable(QString("%1: saved H = %2").arg(c.what).arg((back.*c.h).value())));
  }
};

TAMREL_GUI_TEST(DialogReactivationWmXvfbTest);

}  // namespace tamrel

#include "dialog_reactivation_wm_xvfb_test.moc"
