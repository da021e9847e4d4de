// Every editor dialog loads without being shown, as the printout loads them: in either
// language it raises no message box, shows nothing and leaves the data as they were.
#include <memory>

#include "channel_editors/ui/frm_ch_batch.h"
#include "channel_editors/ui/frm_ch_edit.h"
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
#include "main_window_fixture.h"
#include "printing/ui/frm_print_list.h"

namespace tq::test {
namespace {

using HiddenDialogsTest = MainWindowTest;

// Snapshots the radio data, channels and test bytes, builds the dialog hidden, then compares the
// globals with the snapshot once the dialog is gone.
template <class Dialog>
void ExpectHiddenLoadKeepsData(const char* rName) {
  SCOPED_TRACE(rName);
  const RadioData data = gRadioData;
  const ChannelList channels = gChannels;
  const auto testData = gTestData;
  {
    UiScript ui;  // any message box fails the test
    // Held in a scope so the dialog is destroyed before the comparisons below, which then also
    // cover anything its destruction writes.
    auto dialog = std::make_unique<Dialog>();
    EXPECT_FALSE(dialog->isVisible());
    // Only these two dialogs get their sub-dialog built from them; if constexpr keeps that code
    // out of every other instantiation, where the constructor call would not compile.
    if constexpr (std::is_same_v<Dialog, FrmDTMF>) {
      FrmDTMFSpecial composer(*dialog);
      EXPECT_FALSE(composer.isVisible());
    } else if constexpr (std::is_same_v<Dialog, Frm5Tone>) {
      FrmSpecial special(*dialog);
      EXPECT_FALSE(special.isVisible());
    }
  }
  // The data must also still count as saved, so loading may not mark them changed.
  EXPECT_TRUE(gRadioData == data);
  EXPECT_TRUE(gChannels == channels);
  EXPECT_EQ(gTestData, testData);
  EXPECT_TRUE(IsDataSaved());
}

TEST_F(HiddenDialogsTest, EveryDialogLoadsHiddenWithoutABoxAndLeavesTheData) {
  // Twelve channels copied to the image, so the data start out counted as saved.
  FillChannels(12);
  CopyDataToImage();
  for (int language : {1, 2}) {
    // Language, language file and path are set before InitMessages, so the messages come from that
    // language; both passes run every dialog.
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    InitMessages();
    ExpectHiddenLoadKeepsData<FrmCHEdit>("FrmCHEdit");
    ExpectHiddenLoadKeepsData<FrmCHBatch>("FrmCHBatch");
    ExpectHiddenLoadKeepsData<FrmDTMF>("FrmDTMF");
    ExpectHiddenLoadKeepsData<Frm2Tone>("Frm2Tone");
    ExpectHiddenLoadKeepsData<FrmCommuBook>("FrmCommuBook");
    ExpectHiddenLoadKeepsData<FrmNote>("FrmNote");
    ExpectHiddenLoadKeepsData<FrmEMG>("FrmEMG");
    ExpectHiddenLoadKeepsData<FrmOption>("FrmOption");
    ExpectHiddenLoadKeepsData<FrmAlert>("FrmAlert");
    ExpectHiddenLoadKeepsData<FrmScan>("FrmScan");
    ExpectHiddenLoadKeepsData<Frm5Tone>("Frm5Tone");
    ExpectHiddenLoadKeepsData<Frm5ToneDefTS>("Frm5ToneDefTS");
    ExpectHiddenLoadKeepsData<FrmPrintList>("FrmPrintList");
    ExpectHiddenLoadKeepsData<FrmTestData>("FrmTestData");
  }
}

}  // namespace
}  // namespace tq::test
