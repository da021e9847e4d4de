#pragma once
// The key rules of the input boxes, lists, check boxes and buttons of the dialogs, in one
// event filter. Each key is first mapped to the character code a key press gives (Enter 13,
// Backspace 8, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, a typed character its code), then:
//   - Enter moves the focus to the next control, as a Tab key would;
//   - Ctrl+C, Ctrl+V and Ctrl+X (and the other copy, cut and paste keys) are dropped; where
//     a box lets them pass, a paste whose text holds a character the box would refuse as a
//     key is refused whole;
//   - characters above 127 are dropped (the boxes show record fields of one byte a
//     character, see RecordText in value_setters.h);
//   - a printable character (32 to 126) outside the box's alphabet, or refused, is dropped;
//   - every other control character (Backspace among them) passes.
// A box selects all its text when it gets the focus, by a click too, and as the first focus of
// the dialog that opens with it; the focus that returns to it with its window (from another
// program or a message box) leaves the text as it was. A box of one character
// takes a typed character in place of its own. The ways around the keys are closed:
// the context menu, middle-click paste, drag and drop, and the input method.
#include <functional>
#include <string>

class QKeyEvent;
class QWidget;

namespace tq {

inline constexpr const char* kDigitChars = "0123456789";
inline constexpr const char* kHexDigitChars = "0123456789ABCDEFabcdef";
inline constexpr const char* kLetterChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr const char* kNameRefusedChars = "\\~";

enum class EnterKey {
  kMoveOn,     // dropped; the focus moves to the next control
  kToHandler,  // dropped; the box's keyPress handler gets code 13 and decides
  kPass,       // acts as usual in the control
};

struct InputRules {
  std::string accept;             // printable characters taken; empty: every one
  std::string refuse;             // printable characters never taken
  bool upperCase = false;         // a..z typed are taken as A..Z (before the alphabet test)
  bool dropClipboardKeys = true;  // Ctrl+C, Ctrl+V, Ctrl+X and the other clipboard keys
  bool dropAbove127 = true;       // else such characters (and the input method) pass unchanged;
                                  // only for boxes whose text is stored as UTF-8
  EnterKey enter = EnterKey::kMoveOn;
  bool selectAllOnFocus = true;
  bool oneCharPerBox = false;     // an accepted printable character replaces the box's own,
                                  // then the focus moves on
  // The box's own key handler, run for a key that the rules above let through: it may change
  // the code or set it to 0 to drop the key.
  std::function<void(int& rKeyAscii)> keyPress;
  std::function<void()> gotFocus;   // the focus came from another control of the program, or
                                    // with the dialog that opened
  // The focus went to another control of the program. A handler that takes the focus back
  // refuses the leave; the mouse click that tried to leave is then dropped.
  std::function<void()> lostFocus;
};

// Installs the rules on a control (a text box, a list, a check box, a button). Installing
// again replaces the rules.
void InstallInputFilter(QWidget* rControl, InputRules rRules);

// The character code a key event gives as a key press, or 0 when it gives none (arrows,
// function keys, Tab, keys with Alt). Enter and Escape give these codes:
inline constexpr int kKeyAsciiEnter = 13;
inline constexpr int kKeyAsciiEscape = 27;
int KeyAsciiOf(const QKeyEvent& rEvent);

// Moves the focus on from the focused control (or rFrom) as a Tab key does.
void MoveToNextControl(QWidget* rFrom);

// Keeps the context menu of a text box closed (a right click opens nothing); every other
// mouse and key action works as usual. Safe to apply twice. UnhookRightClick restores it.
void HookRightClick(QWidget* rBox);
void UnhookRightClick(QWidget* rBox);

}  // namespace tq
