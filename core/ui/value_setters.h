#pragma once
// Setting a control's value from code so that its handler runs exactly when the user's own
// choice would run it: a list's Click handler runs for every selection made in code, even of
// the entry already selected (Qt alone stays silent then); a check box's Click and a text
// box's Change run for every change of the value, whoever makes it.
//
// A dialog connects each handler once, with the On... functions, in its one place for
// connections, and then sets every value through the Set... functions.
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tq {

// rHandler runs when the user chooses an entry (also the one already selected) and on every
// SetComboIndex. Connecting again replaces the handler.
void OnComboClick(QComboBox* rCombo, std::function<void()> rHandler);
// rHandler runs whenever the box's value changes, by the user or by SetCheckValue.
void OnCheckClick(QCheckBox* rCheck, std::function<void()> rHandler);
// rHandler runs whenever the text changes, and on every SetText, even to the same text.
void OnTextChange(QLineEdit* rEdit, std::function<void()> rHandler);

// Whether a selection made in code runs the Click handler also when the entry stays the same.
// The main window, the link dialogs and the 5-Tone dialogs rely on kAlways; the dialogs that
// run a list's handling only when the value changes (options, 2-Tone, book, channel editors)
// pass kOnChange.
enum class ClickWhen { kAlways, kOnChange };

// Selects entry rIndex and runs the Click handler. An index outside the list selects entry 0;
// an empty list selects nothing and runs nothing.
void SetComboIndex(QComboBox* rCombo, int rIndex, ClickWhen rWhen = ClickWhen::kAlways);

// 1 ticks the box; 0, and any other stored number, clears it.
void SetCheckValue(QCheckBox* rCheck, int rValue);
// 1 when the box is ticked, else 0.
int CheckValue(const QCheckBox* rCheck);

// The text boxes and grid cells of the dialogs show texts of fixed-size record fields, one
// byte per character: a box shows each stored byte as one character (bytes 128 to 255 as the
// characters of the same code), and stores each character as one byte, so what is shown is
// what is stored and a text never grows when stored again. The boxes take no character
// beyond ASCII (see input_filter.h); a character beyond 255 that reaches a box anyway is
// stored as "?". The mapping itself is RecordTextUtf8 (fixed_text.h), which the printout
// shares.
QString RecordText(std::string_view rBytes);
std::string RecordBytes(const QString& rText);

// Sets the text (record bytes, see RecordText) and runs the Change handler.
void SetText(QLineEdit* rEdit, const std::string& rText);
// The text as record bytes (see RecordBytes).
std::string TextOf(const QLineEdit* rEdit);

}  // namespace tq
