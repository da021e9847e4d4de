/*
 * Translates a window's texts, captions and tool tips, from language key numbers.
 * ApplyLanguageToForm sets the window's title and font, then passes every child widget to
 * TranslateWidget. It then passes every action to TranslateMenuItem or TranslateToolButton,
 * depending on whether a menu or a tool bar holds it. Once a key is read from a caption or tool
 * tip it is stored in a property, because that text then holds the translation instead of the
 * number. ReTranslateOpenWindows repeats the pass for visible top-level windows.
 */
#include "core/ui/apply_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include "core/lang_texts.h"

namespace tq {
namespace {

QString Q(const std::string& rText) { return QString::fromStdString(rText); }

// The remembered property wins, since after the first pass the tool tip holds text, not its key;
// only a positive key is remembered, so a tip without one is read again each pass.
int KeyOfTipOnce(QObject* rHolder, const QString& rToolTip, const char* rProperty) {
  QVariant remembered = rHolder->property(rProperty);
  if (remembered.isValid()) return remembered.toInt();
  int key = WholeKey(rToolTip);
  if (key > 0) rHolder->setProperty(rProperty, key);
  return key;
}

// A menu item: its Tag, or a caption that is a key number moved into its Tag.
void TranslateMenuItem(QAction* rAction) {
  // A Tag of the key wins; otherwise a caption "1001" is moved into Tag, so the next pass, when
  // the caption is already the text, still finds 1001.
  int key = WholeKey(rAction->property(kTagProperty));
  if (key == 0) {
    key = WholeKey(rAction->text());
    if (key == 0) return;
    rAction->setProperty(kTagProperty, QString::number(key));
  }
  rAction->setText(LangText(key));
}

// A tool bar button: its tool tip is its key.
void TranslateToolButton(QAction* rAction) {
  int key = KeyOfTipOnce(rAction, rAction->toolTip(), kTipTagProperty);
  if (key > 0) rAction->setToolTip(TipText(LangText(key)));
}

void TranslateTabs(QTabBar* rTabs) {
  for (int i = 0; i < rTabs->count(); ++i) {
    int key = WholeKey(rTabs->tabData(i));
    if (key > 0) rTabs->setTabText(i, LangText(key));
    // All tabs share one QTabBar, so each tab remembers its tip key under its own property:
    // "TipTag0", "TipTag1", and so on.
    QByteArray property = QByteArray(kTipTagProperty) + QByteArray::number(i);
    int tipKey = KeyOfTipOnce(rTabs, rTabs->tabToolTip(i), property.constData());
    if (tipKey > 0) rTabs->setTabToolTip(i, TipText(LangText(tipKey)));
  }
}

void SetCaption(QWidget* rWidget, const QString& rText) {
  if (auto* button = qobject_cast<QAbstractButton*>(rWidget)) button->setText(rText);
  else if (auto* group = qobject_cast<QGroupBox*>(rWidget)) group->setTitle(rText);
  else if (rWidget->isWindow()) rWidget->setWindowTitle(rText);
}

void TranslateWidget(QWidget* rWidget) {
  if (auto* label = qobject_cast<QLabel*>(rWidget)) {
    int key = WholeKey(label->property(kTagProperty));
    if (key > 0) label->setText(LangText(key));
    return;
  }
  if (auto* tabWidget = qobject_cast<QTabWidget*>(rWidget)) {
    TranslateTabs(tabWidget->tabBar());
    return;
  }
  if (auto* tabs = qobject_cast<QTabBar*>(rWidget)) {
    // A tab bar inside a QTabWidget was already handled through that QTabWidget, so only a
    // free-standing bar is translated here.
    if (!qobject_cast<QTabWidget*>(tabs->parentWidget())) TranslateTabs(tabs);
    return;
  }
  if (qobject_cast<QToolBar*>(rWidget) || qobject_cast<QMenu*>(rWidget) ||
      qobject_cast<QMenuBar*>(rWidget))
    return;  // their items are actions, translated below
  QVariant tag = rWidget->property(kTagProperty);
  // Unlike labels, other widgets accept a leading number, so a Tag "1503x" still gives key 1503; a
  // widget without a Tag keeps its caption.
  int key = tag.isValid() ? LeadingKey(tag.toString()) : 0;
  if (key > 0) SetCaption(rWidget, LangText(key));
  // The remembered TipTag is read first; LeadingKey applies only on the first pass, while the tool
  // tip still starts with its number.
  int tipKey = rWidget->property(kTipTagProperty).isValid()
                   ? rWidget->property(kTipTagProperty).toInt()
                   : LeadingKey(rWidget->toolTip());
  if (tipKey > 0) {
    rWidget->setProperty(kTipTagProperty, tipKey);
    rWidget->setToolTip(TipText(LangText(tipKey)));
  }
}

}  // namespace

QString LangText(int rKey) { return Q(GetLangText(rKey)); }

QString TipText(const QString& rCaption) {
  QString text = rCaption;
  // "新建(&N)": the bracketed access key goes whole.
  static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
  // "打开(&O)..." loses "(&O)" here and becomes "打开...", then loses "..." below, giving "打开".
  text.remove(bracketed);
  // "&Open": the marker goes, "&&" reads as one "&".
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An "&" skips to the next character and keeps it, so "&&Save" gives "&Save"; a final lone "&"
    // stays, since nothing follows it.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  plain = plain.trimmed();
  // "Open..." names a command that asks for more; a tip names the command alone.
  if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
  // The single-character ellipsis (U+2026) is dropped like "...".
  if (plain.endsWith(QChar(0x2026))) plain.chop(1);
  return plain.trimmed();
}

int WholeKey(const QVariant& rTag) {
  if (!rTag.isValid()) return 0;
  bool ok = false;
  // "  12 " gives 12; "12abc", "0" or "-5" give 0, the value for no key.
  int key = rTag.toString().trimmed().toInt(&ok);
  return ok && key > 0 ? key : 0;
}

int LeadingKey(const QString& rText) {
  QString text = rText.trimmed();
  int digits = 0;
  while (digits < text.size() && digits < 9 && text[digits].isDigit()) ++digits;
  return digits ? text.left(digits).toInt() : 0;
}

void SetLanguageFont(QWidget* rForm) {
  if (!rForm) return;
  QFont font = rForm->font();
  QString family = LangText(20);
  // An empty key 20 keeps the window's family; key 21 must read as a number of at least 1 and is
  // rounded, "9.5" giving 10.
  if (!family.isEmpty()) font.setFamily(family);
  bool sizeOk = false;
  double size = LangText(21).toDouble(&sizeOk);
  if (sizeOk && size >= 1) font.setPointSize(qRound(size));
  rForm->setFont(font);  // the same font again changes nothing and reaches no control
}

void ApplyLanguageToForm(QWidget* rForm) {
  if (!rForm) return;
  int formKey = WholeKey(rForm->property(kTagProperty));
  if (formKey > 0) rForm->setWindowTitle(LangText(formKey));

  // The window's font; the controls take it from the window. A window that set it before
  // its controls existed has it already, and nothing is passed down again.
  SetLanguageFont(rForm);

  // Widgets and actions are found at any depth under the form; a widget is translated before any
  // action.
  for (QWidget* child : rForm->findChildren<QWidget*>()) TranslateWidget(child);

  for (QAction* action : rForm->findChildren<QAction*>()) {
    bool inMenu = false, inToolBar = false;
    // An action held by both a menu and a tool bar gets both its caption and its tool tip
    // translated.
    for (QObject* owner : action->associatedObjects()) {
      if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner)) inMenu = true;
      if (qobject_cast<QToolBar*>(owner)) inToolBar = true;
    }
    if (inMenu) TranslateMenuItem(action);
    if (inToolBar) TranslateToolButton(action);
  }
}

void ReTranslateOpenWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Hidden windows are skipped.
    if (!window->isVisible()) continue;
    const QMetaObject* meta = window->metaObject();
    // indexOfMethod needs the normalized signature, so only a slot or invokable method with no
    // arguments counts.
    if (meta->indexOfMethod("Form_ReLoad()") >= 0)
      QMetaObject::invokeMethod(window, "Form_ReLoad", Qt::DirectConnection);
    else
      ApplyLanguageToForm(window);
  }
}

void SetCloseCaption(QWidget* rForm) {
  // The button is looked up by object name at any depth; a form without one, or a null form, is
  // left unchanged.
  if (auto* button = rForm ? rForm->findChild<QAbstractButton*>("CommandClose") : nullptr)
    button->setText(Q(LangPick(gCloseCaption)));
}

void SetHelpCaption(QWidget* rForm) {
  if (auto* button = rForm ? rForm->findChild<QAbstractButton*>("CommandHelp") : nullptr)
    button->setText(Q(LangPick(gHelpCaption)));
}

void SetCloseHelpCaptions(QWidget* rForm) {
  SetCloseCaption(rForm);
  SetHelpCaption(rForm);
}

}  // namespace tq
