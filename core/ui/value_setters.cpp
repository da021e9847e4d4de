/*
 * Links each combo box, check box and line edit to one handler, kept in a child object of that
 * control, and sets their values so that the handler runs as it would for a change by the user.
 * The first On... call for a control makes its slot and connects the signal; later calls only swap
 * the handler. Text moves between record bytes and QString through RecordTextUtf8 and Latin-1, one
 * byte a character.
 */
#include "core/ui/value_setters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/fixed_text.h"

namespace tq {
namespace {

// Holds a control's handler as a child of the control, so that it lives as long as the
// control and the setters can run it directly.
class HandlerSlot : public QObject {
 public:
  explicit HandlerSlot(QObject* rControl) : QObject(rControl) { setObjectName(kName); }
  void Run() const {
    if (mHandler) mHandler();
  }
  std::function<void()> mHandler;
  static constexpr const char* kName = "tqHandlerSlot";
};

HandlerSlot* SlotOf(QObject* rControl) {
  return rControl->findChild<HandlerSlot*>(HandlerSlot::kName, Qt::FindDirectChildrenOnly);
}

// Returns the control's slot, making it (and its one connection) the first time.
template <typename Connect>
HandlerSlot* SlotFor(QObject* rControl, Connect rConnect) {
  // The lookup by name among direct children finds the slot that an earlier call made, so a
  // control keeps one connection and a change never runs its handler twice.
  HandlerSlot* slot = SlotOf(rControl);
  if (!slot) {
    slot = new HandlerSlot(rControl);
    rConnect(slot);
  }
  return slot;
}

void RunHandler(QObject* rControl) {
  if (HandlerSlot* slot = SlotOf(rControl)) slot->Run();
}

}  // namespace

void OnComboClick(QComboBox* rCombo, std::function<void()> rHandler) {
  SlotFor(rCombo, [rCombo](HandlerSlot* slot) {
    // activated fires only for the user's choices, so SetComboIndex runs the handler itself.
    QObject::connect(rCombo, &QComboBox::activated, slot, [slot] { slot->Run(); });
  })->mHandler = std::move(rHandler);
}

void OnCheckClick(QCheckBox* rCheck, std::function<void()> rHandler) {
  SlotFor(rCheck, [rCheck](HandlerSlot* slot) {
    // toggled fires for every change of state, SetCheckValue's too, so that setter needs no call
    // of its own.
    QObject::connect(rCheck, &QCheckBox::toggled, slot, [slot] { slot->Run(); });
  })->mHandler = std::move(rHandler);
}

void OnTextChange(QLineEdit* rEdit, std::function<void()> rHandler) {
  SlotFor(rEdit, [rEdit](HandlerSlot* slot) {
    QObject::connect(rEdit, &QLineEdit::textChanged, slot, [slot] { slot->Run(); });
  })->mHandler = std::move(rHandler);
}

void SetComboIndex(QComboBox* rCombo, int rIndex, ClickWhen rWhen) {
  if (rCombo->count() == 0) {
    rCombo->setCurrentIndex(-1);
    return;
  }
  // An index out of range picks the first item: with 3 items, index 5 selects 0.
  if (rIndex < 0 || rIndex >= rCombo->count()) rIndex = 0;
  const bool changes = rCombo->currentIndex() != rIndex;
  rCombo->setCurrentIndex(rIndex);
  if (changes || rWhen == ClickWhen::kAlways) RunHandler(rCombo);
}

void SetCheckValue(QCheckBox* rCheck, int rValue) {
  // Any value other than 1 unchecks the box; 2 gives Unchecked.
  rCheck->setCheckState(rValue == 1 ? Qt::Checked : Qt::Unchecked);
}

int CheckValue(const QCheckBox* rCheck) { return rCheck->checkState() == Qt::Checked ? 1 : 0; }

QString RecordText(std::string_view rBytes) { return QString::fromStdString(RecordTextUtf8(rBytes)); }

std::string RecordBytes(const QString& rText) { return rText.toLatin1().toStdString(); }

void SetText(QLineEdit* rEdit, const std::string& rText) {
  const QString before = rEdit->text();
  rEdit->setText(RecordText(rText));
  if (rEdit->text() == before) RunHandler(rEdit);  // Qt raises nothing when the text stays
}

std::string TextOf(const QLineEdit* rEdit) { return RecordBytes(rEdit->text()); }

}  // namespace tq
