#pragma once
// The display as its X server sees it, and a user's hands on it. Where Qt has only its own
// idea of its windows, this asks the server: which frames the window manager made and in
// which order they are stacked, where they lie, what the screen shows; and it clicks and
// presses keys through the server (its XTEST extension) as a mouse and a keyboard do, so the
// window manager sees them as well as the program.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace tq::test {

// The bound of every wait of the window-system tests. Each is for something that must come (a
// window shown, the window manager's answer, a program started) and ends as soon as it comes;
// the bound only ends a run where it never does, and lies far beyond a heavily loaded
// machine's pace.
inline constexpr int kNeverMs = 120000;

class XScreen {
 public:
  // Connects to rDisplay (":N"); throws std::runtime_error when it cannot.
  explicit XScreen(const std::string& rDisplay);
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  // A window manager has announced itself on the screen.
  bool WindowManagerRunning();

  // The window on the screen itself (the window manager's frame) that holds rWindow.
  uint32_t FrameOf(uint32_t rWindow);
  // The windows shown on the screen itself, the lowest first.
  std::vector<uint32_t> ShownFrames();
  // The windows inside rWindow, the lowest first.
  std::vector<uint32_t> ChildrenOf(uint32_t rWindow);
  // rWindow's outer rectangle (its border included) in screen coordinates.
  QRect RectOf(uint32_t rWindow);
  // The part of rFrame (a window on the screen itself) that no window shown above it covers.
  QRegion UncoveredPart(uint32_t rFrame);
  // The window rFrame is shown and lies above rOther (both windows on the screen itself).
  bool IsAbove(uint32_t rFrame, uint32_t rOther);

  // The window that rWindow is a transient window of (its WM_TRANSIENT_FOR), 0 for none.
  uint32_t TransientFor(uint32_t rWindow);
  // The window the window manager shows as the active one (_NET_ACTIVE_WINDOW), 0 for none.
  uint32_t ActiveWindow();
  // Asks the window manager to make rWindow (a program's window, not its frame) the active
  // window, as a user does by choosing it in a task bar (the request's source is the user's
  // pager): a window manager need not give a new window the focus, nor grant a program's own
  // request for it, but it follows the user's choice.
  void Activate(uint32_t rWindow);
  // Waits until the window manager has handled everything the server gave it before this
  // call (a click, a key, a window mapped): it answers a request sent after them. False when
  // it has not answered within rMs.
  bool WindowManagerCaughtUp(int rMs = kNeverMs);

  // What the screen shows in rArea.
  QImage Grab(const QRect& rArea);
  QImage GrabScreen() { return Grab(ScreenRect()); }
  QRect ScreenRect();

  // A click of mouse button rButton (1 the left one; 4 and 5 turn the wheel up and down) at
  // rAt (screen coordinates).
  void Click(QPoint rAt, int rButton = 1);
  // A press and release of the key that gives rKeySym (an X key symbol: 0xffbe F1, 0xff0d
  // Return, 0x30 to 0x39 the digits).
  void PressKey(uint32_t rKeySym);
  // Presses the keys of rText, digits and small letters.
  void Type(const std::string& rText);
  // rKeySym pressed and released while rModifier (an X key symbol: 0xffe3 Control) is held.
  void PressKeyWith(uint32_t rModifier, uint32_t rKeySym);

 private:
  uint8_t KeyCodeOf(uint32_t rKeySym);
  uint32_t AtomOf(const char* rName);
  uint32_t WindowProperty(uint32_t rWindow, uint32_t rProperty, uint32_t rType);
  void Sync();

  xcb_connection_t* mConnection = nullptr;
  uint32_t mRoot = 0;
  uint32_t mAsking = 0;  // an unmapped window of its own, to ask the window manager through
};

}  // namespace tq::test
