#pragma once
// Acting on controls as a user would: key presses through the controls' key rules, typing,
// retyping a box, choosing in a list.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tq::test {

inline void PressKey(QWidget* rTarget, int rKey, Qt::KeyboardModifiers rModifiers = Qt::NoModifier,
                     const QString& rText = QString()) {
  QKeyEvent press(QEvent::KeyPress, rKey, rModifiers, rText);
  QApplication::sendEvent(rTarget, &press);
  QKeyEvent release(QEvent::KeyRelease, rKey, rModifiers, rText);
  QApplication::sendEvent(rTarget, &release);
}

inline void PressEnter(QWidget* rTarget) { PressKey(rTarget, Qt::Key_Return, Qt::NoModifier, "\r"); }

// Types each character as its own key press; the box's key rules decide what it takes.
inline void TypeText(QWidget* rTarget, const QString& rText) {
  for (QChar ch : rText) {
    int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
    PressKey(rTarget, key, Qt::NoModifier, QString(ch));
  }
}

// Clears a text box with its select-all and Backspace, then types rText.
inline void Retype(QLineEdit* rBox, const QString& rText) {
  rBox->selectAll();
  PressKey(rBox, Qt::Key_Backspace, Qt::NoModifier, "\b");
  TypeText(rBox, rText);
}

// The user picks entry rIndex of a list.
inline void Choose(QComboBox* rList, int rIndex) {
  rList->setCurrentIndex(rIndex);
  emit rList->activated(rIndex);
}

}  // namespace tq::test
