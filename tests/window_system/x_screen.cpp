/*
 * XScreen talks to the test display's X server over xcb, both to look at what the window manager
 * has shown and to act as a user would. Each query sends one request and blocks on its reply,
 * which Owned frees. Pointer and key input go through the XTEST extension, and activation requests
 * go to the window manager as EWMH client messages to the root window. Every action ends with
 * Sync, so the server has handled it before the call returns. ShownFrames keeps the server's
 * stacking order, bottom first, and UncoveredPart and IsAbove depend on that order.
 */
#include "x_screen.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace tq::test {
namespace {

// The reply of an xcb request, freed when it goes.
template <class Reply>
struct Owned {
  Reply* reply;
  explicit Owned(Reply* rReply) : reply(rReply) {}
  // A failed request leaves reply null, and std::free does nothing with null; copying is deleted
  // so that each reply is freed exactly once.
  ~Owned() { std::free(reply); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Reply* operator->() const { return reply; }
  explicit operator bool() const { return reply != nullptr; }
};

}  // namespace

XScreen::XScreen(const std::string& rDisplay) {
  int screenNumber = 0;
  // xcb_connect sets screenNumber from the display string, for example 1 for ":0.1".
  mConnection = xcb_connect(rDisplay.c_str(), &screenNumber);
  // xcb_connect returns a connection object even when it fails, and that object still has to be
  // disconnected.
  if (xcb_connection_has_error(mConnection)) {
    xcb_disconnect(mConnection);
    throw std::runtime_error("cannot connect to the X server at " + rDisplay);
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(mConnection));
  // Steps through the setup's screens to the one the display string named.
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  mRoot = screens.data->root;
}

XScreen::~XScreen() {
  // mAsking stays 0 until WindowManagerCaughtUp first creates it.
  if (mAsking) xcb_destroy_window(mConnection, mAsking);
  xcb_disconnect(mConnection);
}

uint32_t XScreen::AtomOf(const char* rName) {
  // With only_if_exists 0 the server creates the atom if no client has interned it yet; a missing
  // reply gives XCB_ATOM_NONE.
  Owned atom(xcb_intern_atom_reply(mConnection, xcb_intern_atom(mConnection, 0, uint16_t(std::strlen(rName)), rName), nullptr));
  return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The first 32-bit value of rWindow's property rProperty of type rType, 0 when it has none.
uint32_t XScreen::WindowProperty(uint32_t rWindow, uint32_t rProperty, uint32_t rType) {
  Owned property(xcb_get_property_reply(mConnection, xcb_get_property(mConnection, 0, rWindow, rProperty, rType, 0, 1),
                                        nullptr));
  // The length is in bytes, so fewer than 4 means no 32-bit value.
  if (!property || xcb_get_property_value_length(property.reply) < 4) return 0;
  return *static_cast<const uint32_t*>(xcb_get_property_value(property.reply));
}

uint32_t XScreen::TransientFor(uint32_t rWindow) {
  return WindowProperty(rWindow, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
}

// The window manager keeps the active window in this root property; 0 means none is active.
uint32_t XScreen::ActiveWindow() { return WindowProperty(mRoot, AtomOf("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW); }

void XScreen::Activate(uint32_t rWindow) {
  constexpr uint32_t kFromPager = 2;  // the source a request of the user's has
  xcb_client_message_event_t request = {};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = rWindow;
  request.type = AtomOf("_NET_ACTIVE_WINDOW");
  request.data.data32[0] = kFromPager;
  request.data.data32[1] = XCB_CURRENT_TIME;
  // Reports the currently active window as the one the request comes from.
  request.data.data32[2] = ActiveWindow();
  // The window manager selects substructure redirect on the root, so it receives this event; the
  // activation itself happens later, which is why callers wait for it.
  xcb_send_event(mConnection, 0, mRoot, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  Sync();
}

// The request is the one a program makes before it maps a window, to learn its frame: the
// window manager answers it by setting the window's _NET_FRAME_EXTENTS. It handles the
// server's events in order, so its answer comes after it has handled those sent before.
bool XScreen::WindowManagerCaughtUp(int rMs) {
  const uint32_t extents = AtomOf("_NET_FRAME_EXTENTS");
  // A 1x1 window that is never mapped, created once and reused on later calls.
  if (!mAsking) {
    mAsking = xcb_generate_id(mConnection);
    xcb_create_window(mConnection, XCB_COPY_FROM_PARENT, mAsking, mRoot, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  // Clears any earlier answer so that only an answer to this request counts.
  xcb_delete_property(mConnection, mAsking, extents);
  xcb_client_message_event_t request = {};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = mAsking;
  request.type = AtomOf("_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(mConnection, 0, mRoot, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  Sync();
  // Polls every 5 ms; with rMs 100 it checks 21 times, about 105 ms in all.
  for (int waited = 0; waited <= rMs; waited += 5) {
    Owned property(xcb_get_property_reply(
        mConnection, xcb_get_property(mConnection, 0, mAsking, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // 16 bytes are the four 32-bit extents (left, right, top, bottom) the window manager writes.
    if (property && xcb_get_property_value_length(property.reply) == 16) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

bool XScreen::WindowManagerRunning() {
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  // only_if_exists 1: if no client has interned the atom, no window manager can have set it, and
  // the atom is not created here.
  Owned atom(xcb_intern_atom_reply(mConnection, xcb_intern_atom(mConnection, 1, sizeof name - 1, name), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  Owned property(xcb_get_property_reply(
      mConnection, xcb_get_property(mConnection, 0, mRoot, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
  // One window id, 4 bytes, is present; the child window it names is not checked.
  return property && xcb_get_property_value_length(property.reply) == 4;
}

uint32_t XScreen::FrameOf(uint32_t rWindow) {
  uint32_t window = rWindow;
  for (;;) {
    Owned tree(xcb_query_tree_reply(mConnection, xcb_query_tree(mConnection, window), nullptr));
    // Climbs to the ancestor just below the root: the frame of a reparented window, or the window
    // itself if it has no frame; a failed query stops at the current window.
    if (!tree || tree->parent == mRoot || tree->parent == XCB_WINDOW_NONE) return window;
    window = tree->parent;
  }
}

std::vector<uint32_t> XScreen::ChildrenOf(uint32_t rWindow) {
  Owned tree(xcb_query_tree_reply(mConnection, xcb_query_tree(mConnection, rWindow), nullptr));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.reply);
  return std::vector<uint32_t>(children, children + xcb_query_tree_children_length(tree.reply));
}

std::vector<uint32_t> XScreen::ShownFrames() {
  std::vector<uint32_t> shown;
  for (uint32_t child : ChildrenOf(mRoot)) {
    Owned attributes(xcb_get_window_attributes_reply(
        mConnection, xcb_get_window_attributes(mConnection, child), nullptr));
    // Skips unmapped and input-only windows while keeping the tree's bottom-to-top order.
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
        attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
      shown.push_back(child);
  }
  return shown;
}

QRect XScreen::RectOf(uint32_t rWindow) {
  Owned geometry(xcb_get_geometry_reply(mConnection, xcb_get_geometry(mConnection, rWindow), nullptr));
  Owned at(xcb_translate_coordinates_reply(
      mConnection, xcb_translate_coordinates(mConnection, rWindow, mRoot, 0, 0), nullptr));
  if (!geometry || !at) return {};
  // The translated origin is the inside corner; the border lies around it.
  const int border = geometry->border_width;
  // With border 1 and the inside corner at (100,50) for a 200x100 window, the result is (99,49)
  // 202x102.
  return QRect(at->dst_x - border, at->dst_y - border, geometry->width + 2 * border,
               geometry->height + 2 * border);
}

QRegion XScreen::UncoveredPart(uint32_t rFrame) {
  const std::vector<uint32_t> frames = ShownFrames();
  auto at = std::find(frames.begin(), frames.end(), rFrame);
  // A frame that is not shown has no uncovered part.
  if (at == frames.end()) return {};
  QRegion part(RectOf(rFrame));
  // Each frame after rFrame in the list is stacked above it, so its rectangle is cut away.
  for (auto above = at + 1; above != frames.end(); ++above) part -= RectOf(*above);
  return part;
}

bool XScreen::IsAbove(uint32_t rFrame, uint32_t rOther) {
  const std::vector<uint32_t> frames = ShownFrames();
  auto upper = std::find(frames.begin(), frames.end(), rFrame);
  auto lower = std::find(frames.begin(), frames.end(), rOther);
  // The later frame in the stacking list lies above the earlier one.
  return upper != frames.end() && lower != frames.end() && upper > lower;
}

QRect XScreen::ScreenRect() { return RectOf(mRoot); }

QImage XScreen::Grab(const QRect& rArea) {
  // Clipped to the screen, because the server refuses an image request that reaches outside the
  // root window.
  const QRect area = rArea & ScreenRect();
  Owned image(xcb_get_image_reply(
      mConnection,
      xcb_get_image(mConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, mRoot, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), ~0u),
      nullptr));
  // Only depth 24 is converted; any other depth or an empty area gives a null image.
  if (!image || image->depth != 24 || area.isEmpty()) return {};
  // 24 bits a pixel stored in 32, as Qt's RGB32 holds them.
  const int length = xcb_get_image_data_length(image.reply);
  // Row length includes the server's padding; for example, 24 rows of 40 bytes give 960 bytes, so
  // 40 per row.
  const int rowBytes = length / area.height();
  QImage picture(area.size(), QImage::Format_RGB32);
  const uint8_t* data = xcb_get_image_data(image.reply);
  for (int y = 0; y < area.height(); ++y)
    std::memcpy(picture.scanLine(y), data + y * rowBytes, size_t(area.width()) * 4);
  return picture;
}

void XScreen::Click(QPoint rAt, int rButton) {
  // Moves the pointer to root coordinates first; the press and release that follow land wherever
  // the pointer now is.
  xcb_test_fake_input(mConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, mRoot, int16_t(rAt.x()),
                      int16_t(rAt.y()), 0);
  xcb_test_fake_input(mConnection, XCB_BUTTON_PRESS, uint8_t(rButton), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(mConnection, XCB_BUTTON_RELEASE, uint8_t(rButton), XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  Sync();
}

void XScreen::PressKey(uint32_t rKeySym) {
  // Code 0 means no key produces the symbol unshifted.
  const uint8_t code = KeyCodeOf(rKeySym);
  if (code == 0) throw std::runtime_error("no key gives the key symbol " + std::to_string(rKeySym));
  xcb_test_fake_input(mConnection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(mConnection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  Sync();
}

void XScreen::PressKeyWith(uint32_t rModifier, uint32_t rKeySym) {
  const uint8_t modifier = KeyCodeOf(rModifier);
  const uint8_t code = KeyCodeOf(rKeySym);
  if (modifier == 0 || code == 0) throw std::runtime_error("no key gives the key symbol " + std::to_string(rKeySym));
  // The modifier is pressed before the key and released after it, so the key arrives while the
  // modifier is held.
  xcb_test_fake_input(mConnection, XCB_KEY_PRESS, modifier, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(mConnection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(mConnection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  xcb_test_fake_input(mConnection, XCB_KEY_RELEASE, modifier, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  Sync();
}

void XScreen::Type(const std::string& rText) {
  // A character that only a shifted key gives, such as a capital letter, finds no key and makes
  // PressKey throw.
  for (char c : rText) PressKey(uint8_t(c));  // digits and small letters are their own symbols
}

uint8_t XScreen::KeyCodeOf(uint32_t rKeySym) {
  const xcb_setup_t* setup = xcb_get_setup(mConnection);
  // The range is inclusive, so keycodes 8 to 255 give 248 keys.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  Owned map(xcb_get_keyboard_mapping_reply(
      mConnection, xcb_get_keyboard_mapping(mConnection, setup->min_keycode, uint8_t(count)), nullptr));
  if (!map) return 0;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.reply);
  // The key whose plain (unshifted) symbol it is.
  for (int i = 0; i < count; ++i)
    if (symbols[i * map->keysyms_per_keycode] == rKeySym) return uint8_t(setup->min_keycode + i);
  return 0;
}

// Waits until the server has handled every request sent so far.
void XScreen::Sync() {
  // The reply comes back only after the server has handled all earlier requests; its content is
  // not used.
  Owned focus(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
}

}  // namespace tq::test
