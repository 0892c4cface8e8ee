// The started program under real window managers on Xvfb, where the main
// window is placed once, before the manager maps it, in the frame the
// manager says it will put round it, and then left to the manager: what a
// manager's rule, a tiling layout or the user does with it stands. Each
// test class runs on the X screen, manager and configuration of its own
// test registration (tests/gui/CMakeLists.txt) and checks first that it
// has them.

#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "dialogs/section_dialog.h"
#include "main_window_fixture.h"
#include "placed_dialog.h"
#include "platform/desktop.h"
#include "platform/message_service.h"
#include "window_manager_user.h"

namespace tamrel {

using testing::Describe;
using testing::HasWindowFrame;
using testing::StartedWindow;

namespace {

// The window's outer frame in the X server's pixels.
QRect NativeOuter(const QWidget* w) {
  const double scale = w->devicePixelRatioF();
  const QRect r = OuterRectangle(w);
  return {static_cast<int>(std::lround(r.x() * scale)),
          static_cast<int>(std::lround(r.y() * scale)),
          static_cast<int>(std::lround(r.width() * scale)),
          static_cast<int>(std::lround(r.height() * scale))};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// What a taskbar's or a key binding's "restore" does: the manager is asked
// to take the window's maximized state away (_NET_WM_STATE on the root
// window, on the user's behalf).
void RequestRestoreByWindowManager(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QVERIFY(x11 != nullptr);
  xcb_connection_t* c = x11->connection();
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = static_cast<xcb_window_t>(window->winId());
  e.type = Atom(c, "_NET_WM_STATE");
  e.data.data32[0] = 0;  // remove
  e.data.data32[1] = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
  e.data.data32[2] = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
  e.data.data32[3] = 2;  // on the user's behalf
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_send_event(c, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(c);
}

// The client area of a window as i3 lays it out: its tile less the title
// bar and borders i3 draws round it (i3's own tree, i3-msg -t get_tree).
std::optional<QRect> I3ClientArea(WId window) {
  QProcess p;
  p.start(QStringLiteral("i3-msg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
  if (!p.waitForFinished(10000) || p.exitCode() != 0) return std::nullopt;
  const std::function<std::optional<QRect>(const QJsonObject&)> find =
      [&](const QJsonObject& node) -> std::optional<QRect> {
    if (node.value("window").toDouble(-1) == static_cast<double>(window)) {
      const QJsonObject r = node.value("rect").toObject();
      const QJsonObject c = node.value("window_rect").toObject();
      return QRect(r.value("x").toInt() + c.value("x").toInt(),
                   r.value("y").toInt() + c.value("y").toInt(), c.value("width").toInt(),
                   c.value("height").toInt());
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
      for (const QJsonValue child : node.value(children).toArray()) {
        if (auto found = find(child.toObject())) return found;
      }
    }
    return std::nullopt;
  };
  return find(QJsonDocument::fromJson(p.readAllStandardOutput()).object());
}

// The client window's place and size as the X server has them.
QRect XGeometry(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  if (g == nullptr) return {};
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr);
  QRect r;
  if (t != nullptr) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
  std::free(t);
  std::free(g);
  return r;
}

// Where the program asked the manager to map the window's client area: the
// place it wrote into the window's size hints (WM_NORMAL_HINTS).
std::optional<QPoint> AskedPlace(QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c,
      xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_NORMAL_HINTS,
                       XCB_ATOM_WM_SIZE_HINTS, 0, 18),
      nullptr);
  std::optional<QPoint> at;
  if (r != nullptr && r->format == 32 && xcb_get_property_value_length(r) >= 12) {
    const auto* v = static_cast<const std::int32_t*>(xcb_get_property_value(r));
    const std::int32_t positioned = 1 | 4;  // USPosition, PPosition
    if ((v[0] & positioned) != 0) at = QPoint(v[1], v[2]);
  }
  std::free(r);
  return at;
}

// The frame's title bar above the client area of a window, as the screen
// shows it.
QImage TitleBar(const QWidget* window) {
  const QRect frame = OuterRectangle(window);
  const QRect client = window->geometry();
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  return screen.copy(frame.x(), frame.y(), frame.width(), client.y() - frame.y());
}

// The title's lettering in a title bar: the columns round the bar's middle
// that differ from the bar's own background, taken a quarter of the way
// along (between the icon and the title), up to a gap wider than a space.
QImage Lettering(const QImage& bar) {
  const int background = bar.width() / 4;
  const auto ink = [&](int x) {
    for (int y = 0; y < bar.height(); ++y) {
      const QRgb a = bar.pixel(x, y);
      const QRgb b = bar.pixel(background, y);
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
              std::abs(qBlue(a) - qBlue(b)) >
          48) {
        return true;
      }
    }
    return false;
  };
  const auto edge = [&](int step) {
    int at = bar.width() / 2;
    int gap = 0;
    for (int x = at; x > background && x < bar.width() - 1 && gap <= 12; x += step) {
      if (ink(x)) {
        at = x;
        gap = 0;
      } else {
        ++gap;
      }
    }
    return at;
  };
  const int left = edge(-1);
  return bar.copy(left, 0, edge(1) - left + 1, bar.height());
}

// The lettering stands somewhere in the bar, pixel for pixel.
bool Shows(const QImage& bar, const QImage& lettering) {
  if (bar.height() != lettering.height()) return false;
  for (int at = 0; at + lettering.width() <= bar.width(); ++at) {
    bool same = true;
    for (int x = 0; x < lettering.width() && same; ++x) {
      for (int y = 0; y < lettering.height() && same; ++y) {
        same = bar.pixel(at + x, y) == lettering.pixel(x, y);
      }
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

// The test classes below: numbers as the C locale writes them.
class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
};

// openbox with a rule that opens the program's main window maximized; the
// user then restores it (as a taskbar's or a key binding's "restore" asks the
// manager to).
class MaximizeRuleRestoreTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  // Restored, the frame is 1024 x 768 (scaled by the toolkit's dots per
  // inch), centred across the screen and on it, its top-left corner inside
  // the available area.
  void theRestoredWindowIsTheDesignsOnTheScreen() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    const QRect area = w.screen()->availableGeometry();
    QVERIFY2(QTest::qWaitFor([&] {
               return w.isMaximized() && HasWindowFrame(&w) && OuterRectangle(&w) == area;
             }),
             "this test is for a manager's rule that maximizes the window");
    RequestRestoreByWindowManager(&w);
    QVERIFY2(QTest::qWaitFor([&] { return !w.isMaximized() && HasWindowFrame(&w); }),
             qPrintable(Describe(OuterRectangle(&w))));
    QVERIFY(testing::StandsStill(&w, 500, 5000));
    const QRect outer = OuterRectangle(&w);
    const QSize design = w.DesignOuterSize();
    const QString where =
        Describe(outer) + " on " + Describe(area) + ", screen pixels " + Describe(NativeOuter(&w));
    QVERIFY2(std::abs(outer.width() - design.width()) <= 1 &&
                 std::abs(outer.height() - design.height()) <= 1,
             qPrintable(where));
    QVERIFY2(area.contains(outer.topLeft()), qPrintable(where));
    QVERIFY2(std::abs(outer.center().x() - area.center().x()) <= 1, qPrintable(where));
    if (outer.height() <= area.height()) {
      QVERIFY2(area.contains(outer), qPrintable(where));
      QVERIFY2(std::abs(outer.center().y() - area.center().y()) <= 1, qPrintable(where));
    }
  }
};

// openbox with a rule that puts the main window's frame at 40,30.
class PositionRuleTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  // The window stands where the rule puts it, at its own size.
  void theRulesPlaceStands() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    QVERIFY(QTest::qWaitFor([&] { return HasWindowFrame(&w); }));
    QVERIFY(testing::StandsStill(&w, 1000, 8000));
    const QRect outer = OuterRectangle(&w);
    QVERIFY2(outer.topLeft() == QPoint(40, 30), qPrintable(Describe(outer)));
    QVERIFY2(std::abs(outer.width() - w.DesignOuterSize().width()) <= 1 &&
                 std::abs(outer.height() - w.DesignOuterSize().height()) <= 1,
             qPrintable(Describe(outer)));
  }
};

// openbox with a rule that makes the main window 900 x 600 large.
class SizeRuleTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  // The window keeps the rule's size.
  void theRulesSizeStands() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    QVERIFY(QTest::qWaitFor([&] { return HasWindowFrame(&w); }));
    QVERIFY(testing::StandsStill(&w, 1000, 8000));
    QVERIFY2(w.size() == QSize(900, 600),
             qPrintable(Describe(w.geometry()) + ", frame " + Describe(OuterRectangle(&w))));
    QCOMPARE(XGeometry(&w), w.geometry());
  }
};

// The tiling manager i3: every window is a tile of the screen.
class TilingManagerTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  // The window fills its tile: its client area is the one i3 lays out,
  // and the toolkit's idea of it (what it draws) is the X server's.
  void theWindowFillsItsTile() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    std::optional<QRect> tile;
    QVERIFY2(QTest::qWaitFor([&] { return (tile = I3ClientArea(w.winId())).has_value(); }),
             "this test is for the tiling manager i3");
    QVERIFY(testing::StandsStill(&w, 1000, 8000));
    const auto fills = [&] {
      tile = I3ClientArea(w.winId());
      return tile && XGeometry(&w) == *tile && w.geometry() == *tile;
    };
    const bool filled = QTest::qWaitFor(fills);
    testing::ShootScreen("i3_main_window.png");
    QVERIFY2(filled, qPrintable("tile " + Describe(tile.value_or(QRect())) + ", X server " +
                                Describe(XGeometry(&w)) + ", toolkit " + Describe(w.geometry())));
    QVERIFY(testing::KeptFor(fills, 1000));
  }
};

// openbox keeping strips of an 800 x 600 screen free, as panels do: the
// available area is smaller than the screen on every side.
class PanelPlacementTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  // The main window, larger than the available area, has its top-left
  // corner at the area's, not under the panel; a section dialog that fits
  // lies wholly inside the area, also the trapezoid dialog, which lines up
  // with the main window's right edge, far past the screen's.
  void theWindowsStandInTheAvailableArea() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    const QRect area = w.screen()->availableGeometry();
    const QRect screen = w.screen()->geometry();
    QVERIFY2(area.left() > screen.left() && area.top() > screen.top() &&
                 area.right() < screen.right() && area.bottom() < screen.bottom(),
             qPrintable("this test is for a screen with panels: " + Describe(area)));
    QVERIFY(QTest::qWaitFor([&] { return HasWindowFrame(&w); }));
    QVERIFY(testing::StandsStill(&w, 500, 5000));
    QVERIFY2(OuterRectangle(&w).topLeft() == area.topLeft(),
             qPrintable(Describe(OuterRectangle(&w)) + " on " + Describe(area)));
    for (const auto& [member, code] : {std::pair{Member::Stiffener, 8}, {Member::RingFrame, 0}}) {
      SectionDialog* d = testing::OpenDialog(s, member, code);
      QVERIFY(d != nullptr);
      QWidget* dialog = d->Window();
      QVERIFY(testing::StandsStill(dialog, 500, 5000));
      const QRect outer = OuterRectangle(dialog);
      QVERIFY2(area.contains(outer), qPrintable(QLatin1String(d->Entry().name) + " at " +
                                                Describe(outer) + " on " + Describe(area)));
      // Asked for there by the program itself, not only moved there by the
      // manager.
      const std::optional<QPoint> asked = AskedPlace(dialog);
      QVERIFY(asked.has_value());
      const QRect askedOuter(*asked - (dialog->geometry().topLeft() - outer.topLeft()),
                             outer.size());
      QVERIFY2(area.contains(askedOuter),
               qPrintable(QLatin1String(d->Entry().name) + " asked for " + Describe(askedOuter) +
                          " on " + Describe(area)));
      if (code == 8) testing::ShootScreen("panel_stiffusp.png");
      d->Unload(SectionDialog::CloseReason::ProjectOpened);
      QCoreApplication::processEvents();
    }
  }
};

// No window manager on an 800 x 600 screen: no frame, and the main window,
// larger than the screen, keeps its size as it always had it (the design's
// outer size less a guessed border and title bar) and its top-left corner
// at the screen's.
class NoWindowManagerTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  void aWindowLargerThanTheScreenStandsAtItsCorner() {
    StartedWindow s;
    QVERIFY(s.active);
    TamrelWindow& w = s.w();
    QVERIFY(QTest::qWaitFor([&] { return w.windowHandle()->isExposed(); }));
    QVERIFY(!HasWindowFrame(&w));
    QCOMPARE(w.DesignOuterSize(), QSize(1024, 768));
    QCOMPARE(w.geometry(), QRect(0, 0, 1016, 737));
    QCOMPARE(XGeometry(&w), QRect(0, 0, 1016, 737));
  }
};

// A message box titled "Tamrel DNV" over a short message, under openbox:
// the frame shows the whole title, as over a long message, not "T...".
class MessageBoxTitleTest : public WindowManagerTest {
  Q_OBJECT

 private slots:
  void aShortMessageShowsTheWholeTitle() {
    StartedWindow s;
    QVERIFY(s.active);
    QtMessageService messages;
    // The title bar of each box, once it is up, framed and active.
    const auto titleBarOf = [&](const QString& text) {
      QImage bar;
      QTimer timer;
      QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isActiveWindow() || !HasWindowFrame(box) || !bar.isNull()) {
          return;
        }
        if (!testing::StandsStill(box, 300, 3000)) return;
        QTest::qWait(100);  // drawn
        bar = TitleBar(box);
        QTest::keyClick(box, Qt::Key_Return);
      });
      timer.start(20);
      messages.ShowExclamation(&s.w(), text);
      return bar;
    };
    const QImage whole = titleBarOf(QStringLiteral(
        " A message long enough that the title bar over it has room for any title "));
    QVERIFY(!whole.isNull());
    whole.save(QDir(TAMREL_SCREENSHOT_DIR).filePath("title_bar_long_message.png"));
    const QImage title = Lettering(whole);
    QVERIFY2(title.width() > 20, "no title in the title bar");
    for (const char* text : {" H >= 5 ", " 0.1 <= t ", " l >= 50 "}) {
      const QImage bar = titleBarOf(QString::fromLatin1(text));
      QVERIFY(!bar.isNull());
      bar.save(QDir(TAMREL_SCREENSHOT_DIR).filePath("title_bar_short_message.png"));
      QVERIFY2(Shows(bar, title),
               qPrintable(QStringLiteral("over \"%1\" the title bar, %2 px wide, does not show the "
                                         "title's %3 px of lettering")
                              .arg(QLatin1String(text))
                              .arg(bar.width())
                              .arg(title.width())));
    }
  }
};

TAMREL_GUI_TEST(MaximizeRuleRestoreTest);
TAMREL_GUI_TEST(PositionRuleTest);
TAMREL_GUI_TEST(SizeRuleTest);
TAMREL_GUI_TEST(TilingManagerTest);
TAMREL_GUI_TEST(PanelPlacementTest);
TAMREL_GUI_TEST(NoWindowManagerTest);
TAMREL_GUI_TEST(MessageBoxTitleTest);

}  // namespace tamrel

#include "frame_placement_wm_xvfb_test.moc"
