#pragma once
// Every window of the program, made as the program makes it: the main window and each dialog
// (a dialog that belongs to another with its owner beside it), by name. Tests walk the list to
// check something of every window; a new dialog joins it here.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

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
#include "main_window/ui/frm_main.h"
#include "main_window_fixture.h"
#include "printing/ui/frm_print_list.h"

namespace tq::test {

// A window as the program makes it; a dialog that belongs to another has its owner beside it.
struct Opened {
  std::unique_ptr<QWidget> owner;
  std::unique_ptr<QWidget> window;
};

struct ProgramWindow {
  const char* name;
  std::function<Opened()> open;
};

namespace program_windows {

template <typename T, typename... Args>
Opened Alone(Args&&... rArgs) {
  return {nullptr, std::make_unique<T>(std::forward<Args>(rArgs)...)};
}

template <typename Owner, typename T>
Opened OwnedBy() {
  auto owner = std::make_unique<Owner>();
  auto dialog = std::make_unique<T>(*owner);
  return {std::move(owner), std::move(dialog)};
}

}  // namespace program_windows

// Data for the windows to open on, as the user's would be: channels (the channel editor opens
// on the fourth of the normal list), and the 5-Tone own ID.
inline void FillDataTheWindowsOpenOn() {
  FillChannels(12);
  gRadioData.Signal.FiveTone.OwnID.Set("12345");
  gRadioData.Signal.FiveTone.OwnIDLength = 5;
  gEditType = 0;
  gEditRow = 3;
}

inline const std::vector<ProgramWindow>& ProgramWindows() {
  using program_windows::Alone;
  using program_windows::OwnedBy;
  static const std::vector<ProgramWindow> windows = {
      {"frmMain", [] { return Opened{nullptr, MakeMainWindow()}; }},
      {"FrmCHEdit", [] { return Alone<FrmCHEdit>(); }},
      {"FrmCHBatch", [] { return Alone<FrmCHBatch>(); }},
      {"FrmCHBatch items",
       [] {
         auto dialog = std::make_unique<FrmCHBatch>();
         dialog->CommandFun_Click();
         return Opened{nullptr, std::move(dialog)};
       }},
      {"FrmDTMF", [] { return Alone<FrmDTMF>(); }},
      {"FrmDTMFSpecial", [] { return OwnedBy<FrmDTMF, FrmDTMFSpecial>(); }},
      {"Frm2Tone", [] { return Alone<Frm2Tone>(); }},
      {"FrmCommuBook", [] { return Alone<FrmCommuBook>(); }},
      {"FrmNote", [] { return Alone<FrmNote>(); }},
      {"FrmEMG", [] { return Alone<FrmEMG>(); }},
      {"FrmOption", [] { return Alone<FrmOption>(); }},
      {"FrmAlert", [] { return Alone<FrmAlert>(); }},
      {"FrmScan", [] { return Alone<FrmScan>(); }},
      {"Frm5Tone", [] { return Alone<Frm5Tone>(); }},
      {"Frm5ToneDefTS", [] { return Alone<Frm5ToneDefTS>(); }},
      {"FrmSpecial", [] { return OwnedBy<Frm5Tone, FrmSpecial>(); }},
      {"FrmPrintList", [] { return Alone<FrmPrintList>(); }},
      {"FrmTestData", [] { return Alone<FrmTestData>(); }},
      {"FrmModel", [] { return Alone<FrmModel>(); }},
      {"FrmComSet", [] { return Alone<FrmComSet>(); }},
      {"FrmPassWord", [] { return Alone<FrmPassWord>(); }},
      {"FrmProgress", [] { return Alone<FrmProgress>(nullptr, false); }},
      {"FrmLanguage", [] { return Alone<FrmLanguage>(); }},
      {"frmAbout", [] { return Alone<frmAbout>(); }},
  };
  return windows;
}

}  // namespace tq::test
