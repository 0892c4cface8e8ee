#include "platform/window_frame.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace tamrel {

namespace {

// How long the window manager is given to answer: it answers at once,
// within a millisecond or two; this is only the bound for one that never
// does.
constexpr std::chrono::milliseconds kAnswerWait{300};

// A connection of its own to the X server of $DISPLAY, the one the toolkit
// uses: the events it selects (the window's property changes) come to it
// alone, and it waits for them without running the toolkit's event loop,
// which would run other handlers in the middle of placing a window.
class XConnection {
 public:
  XConnection() : c_(xcb_connect(nullptr, &screen_)) {}
  ~XConnection() {
    if (c_ != nullptr) xcb_disconnect(c_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool Ok() const { return c_ != nullptr && xcb_connection_has_error(c_) == 0; }
  xcb_connection_t* get() const { return c_; }
  int Screen() const { return screen_; }

  xcb_window_t Root() const {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screen_ && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem <= 0) return XCB_WINDOW_NONE;
    return it.data->root;
  }

  xcb_atom_t Atom(const char* name) const {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (r == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = r->atom;
    std::free(r);
    return atom;
  }

  // The 32-bit values of a window's property of the given type; none where
  // the window has no such property (or is no window).
  std::vector<std::uint32_t> Values(xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type) const {
    std::vector<std::uint32_t> out;
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, property, type, 0, 16), &error);
    std::free(error);
    if (r != nullptr && r->format == 32 && r->type == type) {
      const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
      out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
  }

 private:
  int screen_ = 0;
  xcb_connection_t* c_;
};

// A window manager runs on the screen: it holds the screen's manager
// selection (ICCCM), or names its own check window on the root (EWMH).
bool WindowManagerRuns(const XConnection& x) {
  const std::string selection = "WM_S" + std::to_string(x.Screen());
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      x.get(), xcb_get_selection_owner(x.get(), x.Atom(selection.c_str())), nullptr);
  const bool owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
  std::free(owner);
  if (owned) return true;
  const xcb_atom_t check = x.Atom("_NET_SUPPORTING_WM_CHECK");
  const std::vector<std::uint32_t> onRoot = x.Values(x.Root(), check, XCB_ATOM_WINDOW);
  if (onRoot.size() != 1) return false;
  const std::vector<std::uint32_t> onItself = x.Values(onRoot[0], check, XCB_ATOM_WINDOW);
  return onItself.size() == 1 && onItself[0] == onRoot[0];
}

// Sends the request for the window's frame extents and waits for the
// manager to set them: left, right, top, bottom in the X server's pixels.
std::optional<std::vector<std::uint32_t>> RequestExtents(const XConnection& x,
                                                         xcb_window_t window) {
  xcb_connection_t* c = x.get();
  const xcb_atom_t extents = x.Atom("_NET_FRAME_EXTENTS");
  const xcb_atom_t request = x.Atom("_NET_REQUEST_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE || request == XCB_ATOM_NONE) return std::nullopt;
  // The window's property changes, to this connection; an error here is a
  // window this connection does not know (another display).
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (xcb_generic_error_t* error = xcb_request_check(
          c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &mask))) {
    std::free(error);
    return std::nullopt;
  }
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = request;
  xcb_send_event(c, 0, x.Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&e));
  xcb_flush(c);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + kAnswerWait;
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      bool answer = false;
      if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        answer = p->window == window && p->atom == extents && p->state == XCB_PROPERTY_NEW_VALUE;
      }
      std::free(event);
      if (answer) {
        std::vector<std::uint32_t> v = x.Values(window, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) return v;
      }
    }
    if (xcb_connection_has_error(c) != 0) return std::nullopt;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
}

// The window will first be shown maximized or full screen, as the manager
// marked it when it worked out the frame (a rule of the manager's that
// opens it so): the frame told is that one, not the frame of the window
// restored.
bool ToldForAWholeScreenWindow(const XConnection& x, xcb_window_t window) {
  const std::vector<std::uint32_t> state = x.Values(window, x.Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
  const auto has = [&](const char* name) {
    return std::find(state.begin(), state.end(), x.Atom(name)) != state.end();
  };
  return has("_NET_WM_STATE_FULLSCREEN") ||
         (has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The frame of a window of the same kind as the given one (its type and its
// decoration and function hints) to which no rule for this program applies:
// a stand-in window that is never shown, without the program's title or
// class.
std::optional<std::vector<std::uint32_t>> RequestExtentsOfStandIn(const XConnection& x,
                                                                  xcb_window_t window) {
  xcb_connection_t* c = x.get();
  const xcb_window_t standIn = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, standIn, x.Root(), 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  for (const char* name : {"_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"}) {
    const xcb_atom_t property = x.Atom(name);
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (r != nullptr && r->format == 32 && r->type != XCB_ATOM_NONE) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, standIn, property, r->type, 32,
                          static_cast<std::uint32_t>(xcb_get_property_value_length(r) / 4),
                          xcb_get_property_value(r));
    }
    std::free(r);
  }
  std::optional<std::vector<std::uint32_t>> told = RequestExtents(x, standIn);
  if (told && ToldForAWholeScreenWindow(x, standIn)) told.reset();
  xcb_destroy_window(c, standIn);
  xcb_flush(c);
  return told;
}

}  // namespace

QMargins GuessedFrame(int dpiX, int dpiY) {
  const int border = static_cast<int>(std::lround(4 * dpiX / 96.0));
  const int title = static_cast<int>(std::lround(23 * dpiY / 96.0));
  return {border, title + border, border, border};
}

ExpectedFrame AskFrameExtents(QWidget* window) {
  ExpectedFrame frame;
  if (window == nullptr) return frame;
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    // Another window system: the frame as the toolkit knows it for the
    // window it has made.
    if (const QWindow* handle = window->windowHandle()) frame.margins = handle->frameMargins();
    frame.framed = !frame.margins.isNull();
    return frame;
  }
  XConnection x;
  if (!x.Ok() || !WindowManagerRuns(x)) return frame;
  frame.framed = true;
  std::optional<std::vector<std::uint32_t>> told = RequestExtents(x, id);
  // The place and size the window is given are the ones the manager keeps
  // for it restored; where it first shows the window maximized or full
  // screen, the frame round the window restored is the one wanted.
  if (told && ToldForAWholeScreenWindow(x, id)) told = RequestExtentsOfStandIn(x, id);
  if (!told) {
    const ScreenInfo screen = QueryScreen(window);
    frame.margins = GuessedFrame(screen.dpiX, screen.dpiY);
    return frame;
  }
  // The X server's pixels in the toolkit's, larger where the desktop scales
  // them, each rounded as the toolkit rounds a frame's margins.
  const std::vector<std::uint32_t>& e = *told;  // left, right, top, bottom
  const double scale = window->devicePixelRatioF();
  const auto px = [scale](std::uint32_t v) {
    return static_cast<int>(std::lround(static_cast<double>(v) / scale));
  };
  frame.margins = QMargins(px(e[0]), px(e[2]), px(e[1]), px(e[3]));
  return frame;
}

}  // namespace tamrel
