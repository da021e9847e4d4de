/*
 * Reads what hidden Qt dialogs show for the printout: ControlText takes a widget's text by its
 * kind, ListItems copies a combo box's entries, and SilentMessages answers message requests
 * without a box for as long as it lives.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "printing/ui/dialog_sections.h"

namespace tq {

// The handler SetUiHandler hands back is kept in mPrevious for the destructor; the quiet copy
// changes only its message member.
SilentMessages::SilentMessages() : mPrevious(SetUiHandler({})) {
  UiHandler quiet = mPrevious;
  quiet.message = [](const MessageRequest& rRequest) { return CautiousAnswer(rRequest.style); };
  SetUiHandler(std::move(quiet));
}

SilentMessages::~SilentMessages() { SetUiHandler(std::move(mPrevious)); }

std::vector<std::string> ListItems(const QComboBox* rList) {
  std::vector<std::string> items;
  for (int i = 0; i < rList->count(); ++i) items.push_back(rList->itemText(i).toStdString());
  return items;
}

std::string ControlText(const QWidget* rControl) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(rControl)) text = label->text();
  else if (auto* button = qobject_cast<const QAbstractButton*>(rControl)) text = button->text();
  else if (auto* frame = qobject_cast<const QGroupBox*>(rControl)) text = frame->title();
  else if (auto* line = qobject_cast<const QLineEdit*>(rControl)) text = line->text();
  else if (auto* combo = qobject_cast<const QComboBox*>(rControl)) text = combo->currentText();
  else if (auto* plain = qobject_cast<const QPlainTextEdit*>(rControl)) text = plain->toPlainText();
  else if (auto* rich = qobject_cast<const QTextEdit*>(rControl)) text = rich->toPlainText();
  // Only buttons and frames lose markers: "Save && &Exit" becomes "Save & Exit", because "&&" is
  // parked in a private-use character while the single "&" goes.
  if (qobject_cast<const QAbstractButton*>(rControl) || qobject_cast<const QGroupBox*>(rControl)) {
    // A caption's mnemonic marker is no printed character ("&&" stands for one "&").
    text.replace("&&", QChar(0xE000));
    text.remove('&');
    text.replace(QChar(0xE000), "&");
  }
  // Folding CR LF to LF first keeps an existing CR LF from becoming CR CR LF.
  text.replace("\r\n", "\n");
  text.replace('\n', "\r\n");
  return text.toStdString();
}

}  // namespace tq
