#pragma once
// Translating windows from the language file. A window marks what it wants translated with
// key numbers of section OTHER, given from the start:
//   - the window and its widgets: a dynamic property "Tag" holding the key ("1503");
//   - menu items (QAction in a menu): the property "Tag", or a caption that is the key
//     ("1001"), which the first pass moves into "Tag" so later passes find it again;
//   - tool bar buttons and other widgets: a tool tip that is the key ("1041");
//   - tabs of a QTabWidget / QTabBar: tabData(i) as the tab's Tag, the tab's tool tip as key.
// A tool tip key is remembered in the property "TipTag" on its first pass, so a language
// switch re-translates tool tips too. A tool tip shows its key's text as TipText makes it.
#include <QString>
#include <QVariant>

class QObject;
class QWidget;

namespace tq {

inline constexpr const char* kTagProperty = "Tag";
inline constexpr const char* kTipTagProperty = "TipTag";

// The key text of one language key as a QString.
QString LangText(int rKey);

// The language file's font (keys 20 name, 21 size) on the window. Called first in a window's
// constructor, before its controls exist, so they are made with it: setting a window's font
// later passes it down to every control again. Does nothing when the window has it already.
void SetLanguageFont(QWidget* rForm);

// A caption as a tool tip shows it: without its access-key marker ("&Open..." -> "Open",
// "打开(&O)..." -> "打开") and without the trailing "..." of a command that asks for more.
QString TipText(const QString& rCaption);

// Translates a window in one pass: its caption from its Tag, its font from keys 20 (name)
// and 21 (size), then every control in order. A step that does not apply to a control (no
// key, a key that is not a number) is skipped; the pass never fails.
void ApplyLanguageToForm(QWidget* rForm);

// After a language switch: every open top-level window is translated again. A window that
// has its own reload (an invokable "Form_ReLoad()") runs that; any other window gets
// ApplyLanguageToForm.
void ReTranslateOpenWindows();

// The whole-number key of a Tag (the whole text must be the number), or 0.
int WholeKey(const QVariant& rTag);
// The leading number of a Tag or tool tip ("12abc" -> 12), or 0.
int LeadingKey(const QString& rText);

// The Close and Help buttons (named CommandClose and CommandHelp) of a form.
void SetCloseCaption(QWidget* rForm);
void SetHelpCaption(QWidget* rForm);
void SetCloseHelpCaptions(QWidget* rForm);

}  // namespace tq
