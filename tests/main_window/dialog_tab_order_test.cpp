// Tab in every dialog follows what the eye reads, in either language: each Tab goes on to a
// control below the one it leaves or to the right of it, and goes back up only once a round,
// from the last control to the first; a column once left for the top of the next one is not
// come back to; one round reaches every control the dialog shows.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <set>

#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/ui/frm_about.h"
#include "core/ui/frm_language.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "dtmf_two_tone_book/ui/frm_dtmf_special.h"
#include "factory_test/ui/frm_test_data.h"
#include "five_tone/ui/frm_5tone.h"
#include "five_tone/ui/frm_5tone_def_ts.h"
#include "five_tone/ui/frm_special.h"
#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_emg.h"
#include "function_settings/ui/frm_note.h"
#include "function_settings/ui/frm_option.h"
#include "function_settings/ui/frm_scan.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_model.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "main_window_fixture.h"
#include "printing/print_texts.h"
#include "printing/ui/frm_print_list.h"
#include "support/tab_cycle.h"

namespace tq::test {
namespace {

// Controls of one row may overlap this much, and so may neighbouring columns.
constexpr int kSlack = 8;

QRect RectIn(QWidget* rDialog, QWidget* rControl) {
  return QRect(rControl->mapTo(rDialog, QPoint(0, 0)), rControl->size());
}

// The controls Tab can reach in rDialog as it stands: shown inside its area, enabled, taking
// the focus by Tab themselves.
std::set<QWidget*> ReachableControls(QWidget* rDialog) {
  std::set<QWidget*> controls;
  for (QWidget* widget : rDialog->findChildren<QWidget*>()) {
    if (widget->window() != rDialog || !widget->isVisibleTo(rDialog) || !widget->isEnabled()) continue;
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy()) continue;
    if (!rDialog->rect().intersects(RectIn(rDialog, widget))) continue;
    controls.insert(widget);
  }
  return controls;
}

// Checks one round of Tab in the dialog as it stands.
void ExpectTabReadsOn(QWidget* rDialog, const std::string& rWhat) {
  SCOPED_TRACE(rWhat);
  const std::vector<QWidget*> cycle = TabCycle(rDialog);
  ASSERT_FALSE(cycle.empty());
  std::set<QWidget*> reachable = ReachableControls(rDialog);
  // A grid that Tab reaches may hand the focus on at once to the editor over its cell.
  std::set<QWidget*> seen;
  for (QWidget* focus : cycle) {
    QWidget* control = focus;
    if (!reachable.contains(focus))
      for (QWidget* under : reachable)
        if (RectIn(rDialog, under).contains(RectIn(rDialog, focus).center())) control = under;
    seen.insert(control);
  }
  // Tab stops at one button of a group of option buttons, the one that is on.
  std::erase_if(reachable, [&](QWidget* rControl) {
    auto* button = qobject_cast<QAbstractButton*>(rControl);
    return button && button->autoExclusive() && !button->isChecked() && !seen.contains(button);
  });
  EXPECT_EQ(NamesOf({seen.begin(), seen.end()}), NamesOf({reachable.begin(), reachable.end()}));
  EXPECT_EQ(seen.size(), cycle.size()) << "a control reached twice in one round";
  // Each move goes down or to the right; once in the round, from the last control back to
  // the first, it goes back up (the round may begin anywhere: a dialog may open with the
  // focus on its OK button).
  auto move = [&](size_t rFrom) {
    QWidget* from = cycle[rFrom % cycle.size()];
    QWidget* to = cycle[(rFrom + 1) % cycle.size()];
    return std::pair(RectIn(rDialog, from), RectIn(rDialog, to));
  };
  auto named = [&](size_t rFrom) {
    return cycle[rFrom % cycle.size()]->objectName().toStdString() + " -> " +
           cycle[(rFrom + 1) % cycle.size()]->objectName().toStdString();
  };
  std::vector<size_t> backUp;
  for (size_t i = 0; i < cycle.size(); ++i) {
    const auto [a, b] = move(i);
    const bool below = b.top() >= a.bottom() - kSlack;
    const bool right = b.left() >= a.right() - kSlack;
    if (!below && !right) backUp.push_back(i);
  }
  std::vector<std::string> backUpNamed;
  for (size_t i : backUp) backUpNamed.push_back(named(i));
  EXPECT_EQ(backUp.size(), size_t(1)) << ::testing::PrintToString(backUpNamed);
  if (backUp.empty()) return;
  // Read from the first control: a move to the right that goes up leaves the column it comes
  // from, at its foot, for the top of the next one. No later move comes back into a column
  // left: to a control within it (not reaching into the next column, as a row of buttons
  // across both does) that stands beside or right under its foot, closer than its own height,
  // where the column goes on.
  const size_t first = backUp.front() + 1;
  auto across = [](const QRect& rA, const QRect& rB) {
    return std::min(rA.right(), rB.right()) - std::max(rA.left(), rB.left());
  };
  std::vector<std::pair<QRect, QRect>> columnsLeft;  // each column's foot, and the top of the next
  std::vector<std::string> comeBack;
  for (size_t i = first; i + 1 < first + cycle.size(); ++i) {
    const auto [a, b] = move(i);
    for (const auto& [foot, next] : columnsLeft)
      if (across(b, foot) > kSlack && across(b, next) <= kSlack && b.top() - foot.bottom() < b.height()) {
        comeBack.push_back(named(i));
        break;
      }
    if (b.left() >= a.right() - kSlack && b.top() < a.top() - kSlack) columnsLeft.emplace_back(a, b);
  }
  EXPECT_TRUE(comeBack.empty()) << "back to a column left: " << ::testing::PrintToString(comeBack);
}

using DialogTabOrderTest = MainWindowTest;

TEST_F(DialogTabOrderTest, TabInEveryDialogGoesOnDownOrRightAndReachesEveryControl) {
  FillChannels(12);
  // The own IDs are whole, so leaving their boxes raises no message.
  gRadioData.Signal.FiveTone.OwnID.Set("12345");
  gRadioData.Signal.FiveTone.OwnIDLength = 5;
  gEditType = 0;
  gEditRow = 3;
  InitPrintText();  // the print dialog's captions, as the program's start-up makes them
  for (int language : {1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    InitMessages();
    UiScript ui;  // any message box fails the test
    auto check = [](auto&& rMake, const std::string& rName) {
      auto dialog = rMake();
      ExpectTabReadsOn(dialog.get(), rName);
    };
    check([] { return std::make_unique<FrmCHEdit>(); }, "FrmCHEdit");
    check([] { return std::make_unique<FrmDTMF>(); }, "FrmDTMF");
    check([] { return std::make_unique<FrmCommuBook>(); }, "FrmCommuBook");
    check([] { return std::make_unique<FrmNote>(); }, "FrmNote");
    check([] { return std::make_unique<FrmEMG>(); }, "FrmEMG");
    check([] { return std::make_unique<FrmOption>(); }, "FrmOption");
    check([] { return std::make_unique<FrmAlert>(); }, "FrmAlert");
    check([] { return std::make_unique<FrmScan>(); }, "FrmScan");
    check([] { return std::make_unique<Frm5Tone>(); }, "Frm5Tone");
    check([] { return std::make_unique<Frm5ToneDefTS>(); }, "Frm5ToneDefTS");
    check([] { return std::make_unique<FrmPrintList>(); }, "FrmPrintList");
    check([] { return std::make_unique<FrmTestData>(); }, "FrmTestData");
    check([] { return std::make_unique<FrmModel>(); }, "FrmModel");
    check([] { return std::make_unique<FrmComSet>(); }, "FrmComSet");
    check([] { return std::make_unique<FrmPassWord>(); }, "FrmPassWord");
    check([] { return std::make_unique<FrmProgress>(nullptr, false); }, "FrmProgress");
    check([] { return std::make_unique<FrmLanguage>(); }, "FrmLanguage");
    check([] { return std::make_unique<frmAbout>(); }, "frmAbout");
    {
      FrmDTMF owner;
      FrmDTMFSpecial composer(owner);
      ExpectTabReadsOn(&composer, "FrmDTMFSpecial");
    }
    {
      Frm5Tone owner;
      FrmSpecial special(owner);
      special.Text1[0]->setText("12345");  // a whole called ID may be left
      ExpectTabReadsOn(&special, "FrmSpecial");
    }
    for (int tab : {0, 1}) {
      Frm2Tone dialog;
      dialog.SSTab1->setCurrentIndex(tab);
      ExpectTabReadsOn(&dialog, "Frm2Tone tab " + std::to_string(tab));
    }
    for (uint8_t items : {0, 1}) {
      gBatchFun.fill(items);
      FrmCHBatch dialog;
      ExpectTabReadsOn(&dialog, "FrmCHBatch items " + std::to_string(items));
    }
    gBatchFun.fill(0);
  }
}

}  // namespace
}  // namespace tq::test
