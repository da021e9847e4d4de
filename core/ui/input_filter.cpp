#include "core/ui/input_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

namespace tq {
namespace {

constexpr const char* kFilterName = "tqInputFilter";
constexpr const char* kHookedProperty = "tqRightClickHooked";
constexpr const char* kOldPolicyProperty = "tqOldContextMenuPolicy";

bool IsPrintable(int rCode) { return rCode >= 32 && rCode <= 126; }

bool IsClipboardKey(int rCode) { return rCode == 3 || rCode == 22 || rCode == 24; }

bool IsClipboardSequence(const QKeyEvent& rEvent) {
  return rEvent.matches(QKeySequence::Copy) || rEvent.matches(QKeySequence::Cut) ||
         rEvent.matches(QKeySequence::Paste);
}

// Focus changes that come from switching windows or opening a menu are no move between
// the program's controls: they raise no GotFocus / LostFocus.
bool IsControlFocusReason(Qt::FocusReason rReason) {
  return rReason != Qt::ActiveWindowFocusReason && rReason != Qt::PopupFocusReason;
}

// The focus a window's activation brings is a move into the box unless it returns to the box
// the focus left with the window (a switch to another program, a message box): the first
// focus of a dialog that opens, and a focus the program gave the box while its window was not
// active, are moves as any other.
bool IsControlFocusIn(Qt::FocusReason rReason, bool rActivationReturns) {
  return IsControlFocusReason(rReason) || (rReason == Qt::ActiveWindowFocusReason && !rActivationReturns);
}

QLineEdit* EditOf(QWidget* rControl) {
  if (auto* edit = qobject_cast<QLineEdit*>(rControl)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(rControl)) return combo->lineEdit();
  return nullptr;
}

// Drops the mouse click whose press is on its way to a control: the press, the moves while the
// button is held, and the release. It ends at that release, or at the first key, wheel or
// mouse event that belongs to no such click (the release went to a message box, say).
// Only events sent to widgets are looked at, so the window's own record of the pressed
// widget is kept up to date.
class ClickDropper : public QObject {
 public:
  ClickDropper() : QObject(qApp) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (!rWatched->isWidgetType()) return false;
    switch (rEvent->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (mPressDropped) break;  // a click of its own
        mPressDropped = true;
        return true;
      case QEvent::MouseMove:
        if (mPressDropped && static_cast<QMouseEvent*>(rEvent)->buttons() != Qt::NoButton) return true;
        break;
      case QEvent::MouseButtonRelease:
        if (!mPressDropped) break;
        End();
        return true;
      case QEvent::KeyPress:
      case QEvent::Wheel:
        break;
      default:
        return false;
    }
    End();
    return false;
  }

 private:
  void End() {
    qApp->removeEventFilter(this);
    deleteLater();
  }
  bool mPressDropped = false;
};

class InputFilter : public QObject {
 public:
  InputFilter(QWidget* rControl, InputRules rRules)
      : QObject(rControl), mControl(rControl), mRules(std::move(rRules)) {
    setObjectName(kFilterName);
  }
  void SetRules(InputRules rRules) { mRules = std::move(rRules); }

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (mDelivering) return false;
    switch (rEvent->type()) {
      case QEvent::KeyPress:
        return OnKeyPress(*static_cast<QKeyEvent*>(rEvent));
      case QEvent::FocusIn:
        OnFocusIn(*static_cast<QFocusEvent*>(rEvent));
        return false;
      case QEvent::FocusOut: {
        // The control takes its own leave first (a box drops its selection), then the leave
        // rules run: a rule that takes the focus back finds the box as a new focus leaves it.
        mSelectAtRelease = false;
        mActivationReturns = static_cast<QFocusEvent*>(rEvent)->reason() == Qt::ActiveWindowFocusReason;
        std::unique_ptr<QEvent> leave(rEvent->clone());
        SendPastFilter(rWatched, leave.get());
        OnFocusOut(*static_cast<QFocusEvent*>(rEvent));
        return true;
      }
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(rEvent)->button();
        // Only a left click that brought the focus selects the text once it is up; the focus
        // that another button brought leaves the next left click to place the cursor.
        if (button != Qt::LeftButton) mSelectAtRelease = false;
        if (mSelectAtRelease && rEvent->type() == QEvent::MouseButtonRelease)
          return SelectAllAfterRelease(rWatched, rEvent);
        // The middle button pastes the selection on some systems.
        return button == Qt::MiddleButton;
      }
      case QEvent::InputMethod:
        return mRules.dropAbove127;
      default:
        return false;
    }
  }

 private:
  void OnFocusIn(const QFocusEvent& rEvent) {
    const bool isMove = IsControlFocusIn(rEvent.reason(), mActivationReturns);
    // A dialog that is being shown tells the box that is to have its focus before its window
    // is active (QDialog does, each time it is shown, so a dialog shown again opens with a
    // first focus of its own too); the activation that follows brings that focus, no second
    // move.
    mActivationReturns = !mControl->hasFocus();
    if (!isMove) return;
    if (mRules.selectAllOnFocus)
      if (QLineEdit* edit = EditOf(mControl)) {
        edit->selectAll();
        // The click that brought the focus places the cursor when it goes on into the box;
        // the whole text is selected again once its button is up (a left click's only).
        mSelectAtRelease = rEvent.reason() == Qt::MouseFocusReason;
      }
    if (mRules.gotFocus) mRules.gotFocus();
  }

  // Leave rules are for a user leaving a box of a window on the screen. A closed dialog that
  // is being destroyed takes the focus from its box as well; its handlers must not run then,
  // since the dialog they belong to is already half gone.
  void OnFocusOut(const QFocusEvent& rEvent) {
    if (!mRules.lostFocus || !IsControlFocusReason(rEvent.reason()) || !mControl->window()->isVisible()) return;
    mRules.lostFocus();
    // A handler that takes the focus back refuses the leave: the click that tried to leave
    // does nothing where it landed (no list opens, no cell editor, no button acts).
    QWidget* focus = mControl->window()->focusWidget();
    const bool tookBack = focus == mControl || mControl->isAncestorOf(focus);
    if (tookBack && rEvent.reason() == Qt::MouseFocusReason) new ClickDropper;
  }

  // Lets the box take the release of the click that gave it the focus, then selects its whole
  // text unless the user dragged over a part of it.
  bool SelectAllAfterRelease(QObject* rWatched, QEvent* rEvent) {
    mSelectAtRelease = false;
    std::unique_ptr<QEvent> release(rEvent->clone());
    SendPastFilter(rWatched, release.get());
    if (QLineEdit* edit = EditOf(mControl); edit && !edit->hasSelectedText()) edit->selectAll();
    return true;
  }

  // Returns true when the key is consumed here.
  bool OnKeyPress(const QKeyEvent& rEvent) {
    const int original = KeyAsciiOf(rEvent);
    if (mRules.dropClipboardKeys && (IsClipboardKey(original) || IsClipboardSequence(rEvent)))
      return true;
    if (rEvent.matches(QKeySequence::Paste) || original == 22) return !Pasteable(QApplication::clipboard()->text());
    if (original == 0) return false;  // no character: arrows and the like act as usual
    if (rEvent.text().size() > 1 && original != kKeyAsciiEnter) return OnSeveralChars(rEvent);

    if (original == kKeyAsciiEnter) {
      if (mRules.enter == EnterKey::kMoveOn) {
        MoveToNextControl(mControl);
        return true;
      }
      if (mRules.enter == EnterKey::kToHandler) {
        int code = kKeyAsciiEnter;
        if (mRules.keyPress) mRules.keyPress(code);
        return true;
      }
    }
    if (original > 127 && mRules.dropAbove127) return true;

    int code = original;
    if (IsPrintable(code)) {
      if (mRules.upperCase && code >= 'a' && code <= 'z') code -= 'a' - 'A';
      if (Refuses(code)) return true;
    }
    if (mRules.keyPress) {
      mRules.keyPress(code);
      if (code == 0) return true;
    }
    const bool moveOn = mRules.oneCharPerBox && IsPrintable(code);
    if (code == original && !moveOn) return false;  // the control takes the key as it is

    // A box of one character takes the typed one in place of what it holds, wherever the
    // cursor stands, so the character is never lost while the focus moves on.
    if (moveOn)
      if (QLineEdit* edit = EditOf(mControl)) edit->selectAll();
    if (code == original) Deliver(rEvent);
    else DeliverChar(code);
    if (moveOn) MoveToNextControl(mControl);
    return true;
  }

  // Whether every character of a pasted text is one the box takes as a key.
  bool Pasteable(const QString& rText) const {
    for (QChar c : rText) {
      const int code = c.unicode();
      if (code > 127) {
        if (mRules.dropAbove127) return false;
        continue;
      }
      if (!IsPrintable(code)) return false;
      if (mRules.upperCase && code >= 'a' && code <= 'z') return false;  // would stay lower case
      if (Refuses(code)) return false;
    }
    return true;
  }

  // Whether the box's alphabet leaves out this printable character.
  bool Refuses(int rCode) const {
    const char c = static_cast<char>(rCode);
    return mRules.refuse.find(c) != std::string::npos ||
           (!mRules.accept.empty() && mRules.accept.find(c) == std::string::npos);
  }

  // A key event that carries several characters goes through the rules one character at a
  // time, so that none slips past them.
  bool OnSeveralChars(const QKeyEvent& rEvent) {
    const QString text = rEvent.text();
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (!ascii) {
      if (mRules.dropAbove127) return true;
      return false;  // such a box takes these characters as they are
    }
    for (QChar c : text) {
      QKeyEvent single(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      if (!OnKeyPress(single)) Deliver(single);
    }
    return true;
  }

  // Hands an event to the control past this filter.
  void Deliver(const QKeyEvent& rEvent) {
    QKeyEvent copy(rEvent.type(), rEvent.key(), rEvent.modifiers(), rEvent.text(),
                   rEvent.isAutoRepeat(), static_cast<ushort>(rEvent.count()));
    SendPastFilter(&copy);
  }

  // Hands the control the key of another character, as if that had been typed.
  void DeliverChar(int rCode) {
    const QString text(QChar(static_cast<char16_t>(rCode)));
    int key = rCode >= 'a' && rCode <= 'z' ? rCode - ('a' - 'A') : rCode;
    if (rCode == 8) key = Qt::Key_Backspace;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    SendPastFilter(&event);
  }

  void SendPastFilter(QEvent* rEvent) { SendPastFilter(mControl, rEvent); }
  void SendPastFilter(QObject* rTarget, QEvent* rEvent) {
    mDelivering = true;
    QCoreApplication::sendEvent(rTarget, rEvent);
    mDelivering = false;
  }

  QWidget* mControl;
  InputRules mRules;
  bool mDelivering = false;
  bool mSelectAtRelease = false;  // the focus came by a click whose button is still down
  // The next focus the window's activation brings returns to this box: the focus left it with
  // the window, or was told of before the window was active.
  bool mActivationReturns = false;
};

}  // namespace

int KeyAsciiOf(const QKeyEvent& rEvent) {
  const Qt::KeyboardModifiers mods = rEvent.modifiers() & ~Qt::KeypadModifier;
  const int key = rEvent.key();
  const QString text = rEvent.text();
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
    // AltGr (Ctrl+Alt on some systems) types characters such as "\" and "~"; other Alt keys
    // give none.
    return !text.isEmpty() && text.at(0).unicode() >= 32 ? text.at(0).unicode() : 0;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return kKeyAsciiEnter;
  if (mods & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    return 0;
  }
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return kKeyAsciiEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  if (text.isEmpty()) return 0;
  return text.at(0).unicode();
}

void MoveToNextControl(QWidget* rFrom) {
  QWidget* target = QApplication::focusWidget();
  if (!target || (rFrom && target->window() != rFrom->window())) target = rFrom;
  if (!target) return;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QCoreApplication::sendEvent(target, &tab);
}

void InstallInputFilter(QWidget* rControl, InputRules rRules) {
  if (auto* existing = rControl->findChild<InputFilter*>(kFilterName, Qt::FindDirectChildrenOnly)) {
    existing->SetRules(std::move(rRules));
  } else {
    const bool dropAbove127 = rRules.dropAbove127;
    auto* filter = new InputFilter(rControl, std::move(rRules));
    rControl->installEventFilter(filter);
    // The line edit inside an editable list gets the mouse, drag and input-method events.
    if (auto* combo = qobject_cast<QComboBox*>(rControl); combo && combo->lineEdit())
      combo->lineEdit()->installEventFilter(filter);
    if (QLineEdit* edit = EditOf(rControl)) {
      edit->setAcceptDrops(false);
      edit->setDragEnabled(false);
      if (dropAbove127) edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    rControl->setAcceptDrops(false);
    if (dropAbove127) rControl->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  HookRightClick(rControl);
}

void HookRightClick(QWidget* rBox) {
  QWidget* targets[] = {rBox, EditOf(rBox)};
  for (QWidget* target : targets) {
    if (!target || target->property(kHookedProperty).toBool()) continue;
    target->setProperty(kOldPolicyProperty, static_cast<int>(target->contextMenuPolicy()));
    target->setProperty(kHookedProperty, true);
    target->setContextMenuPolicy(Qt::PreventContextMenu);
  }
}

void UnhookRightClick(QWidget* rBox) {
  QWidget* targets[] = {rBox, EditOf(rBox)};
  for (QWidget* target : targets) {
    if (!target || !target->property(kHookedProperty).toBool()) continue;
    target->setContextMenuPolicy(
        static_cast<Qt::ContextMenuPolicy>(target->property(kOldPolicyProperty).toInt()));
    target->setProperty(kHookedProperty, false);
  }
}

}  // namespace tq
