/*
 * Prints the channel section. The channel editor is loaded hidden only when there is a channel to
 * print. Its captions and list entries are read into a ChannelEditorTexts, and PrintChannelSheets
 * lays out the sheets with them. With no channel, PrintChannelSheets gets a null pointer instead.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "channel_editors/ui/frm_ch_edit.h"
#include "core/radio_data.h"
#include "printing/channel_print.h"
#include "printing/ui/dialog_sections.h"

namespace tq {

namespace {

// Each field takes one control's caption or one list's full entries, picked by index in the
// editor's arrays, so these indexes must match the editor's layout or another control's text is
// printed under the field's name.
ChannelEditorTexts ReadEditorTexts(const FrmCHEdit& e) {
  ChannelEditorTexts t;
  t.NameLabel = ControlText(e.Label1[2]);
  t.SignalLabel = ControlText(e.Label2[4]);
  t.DecodeLabel = ControlText(e.Label2[5]);
  t.ScrambleLabel = ControlText(e.Label2[6]);
  t.PttIdLabel = ControlText(e.Label2[7]);
  t.SqlModeLabel = ControlText(e.Label2[9]);
  t.EncodeLabel = ControlText(e.Label2[10]);
  t.BusyLockLabel = ControlText(e.Label2[13]);
  t.ScanModeLabel = ControlText(e.Label2[16]);
  t.TxForbidLabel = ControlText(e.Check1);
  t.CompanderLabel = ControlText(e.Check5);
  t.ReverseLabel = ControlText(e.Check4[0]);
  t.TalkAroundLabel = ControlText(e.Check4[1]);
  t.Steps = ListItems(e.Combo1[0]);
  t.Bandwidths = ListItems(e.Combo1[1]);
  t.Powers = ListItems(e.Combo1[2]);
  t.Scrambles = ListItems(e.Combo1[6]);
  t.PttIds = ListItems(e.Combo1[7]);
  t.SqlModes = ListItems(e.Combo1[11]);
  t.BusyLocks = ListItems(e.Combo1[13]);
  t.ScanModes = ListItems(e.Combo1[16]);
  t.ShiftDirs = ListItems(e.Combo2);
  return t;
}

}  // namespace

void Prt_UHFChannel(Printer& rPrinter) {
  if (ClampedChannelCount(gRadioData.ChannelCount) == 0) {
    PrintChannelSheets(rPrinter, nullptr);  // the editor is not loaded for an empty list
    return;
  }
  // Loaded hidden: its load fills every caption and list read here.
  const std::unique_ptr<FrmCHEdit> editor = LoadHidden<FrmCHEdit>();
  // The texts live until this function returns, after PrintChannelSheets has finished with the
  // pointer, and the editor stays loaded until then too.
  const ChannelEditorTexts texts = ReadEditorTexts(*editor);
  PrintChannelSheets(rPrinter, &texts);
}

}  // namespace tq
