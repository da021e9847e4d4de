// The batch editor's Apply with every item on over channels 1 to 750 of a full list,
// including the main window's redraw of the grid.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "bench/bench_registry.h"
#include "bench/bench_window.h"
#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "core/radio_data.h"
#include "core/ui/value_setters.h"
#include "core/ui/flex_grid.h"

TQ_BENCH_FIGURE(batch_apply_750_ms, "ms") {
  auto window = tq::WindowWith750();
  tq::gRadioData.Signal.DTMF.Codes[0].Length = 2;
  tq::gBatchFun.fill(0);  // opening with every flag off writes no flag file
  tq::FrmCHBatch dialog(window.get());
  tq::DefaultBatchFun();  // Apply reads the flags, whatever rows are shown
  tq::SetText(dialog.Text2[tq::kBoxRxStart], "136");
  tq::SetText(dialog.Text2[tq::kBoxRxStep], "12.5");
  dialog.Option3[1]->click();
  tq::SetText(dialog.Text2[tq::kBoxOffset], "0.6");
  tq::SetComboIndex(dialog.Combo1[0], 5);
  tq::SetText(dialog.Text2[tq::kBoxDecodeInterval], "3");
  tq::SetCheckValue(dialog.Check3[2], 0);
  tq::SetCheckValue(dialog.Check3[1], 1);
  tq::SetText(dialog.Text2[tq::kBoxName], "CH");
  dialog.Option6[1]->click();
  tq::SetText(dialog.Text2[tq::kBoxStartId], "001");
  tq::SetText(dialog.Text2[tq::kBoxIdStep], "1");
  tq::SetComboIndex(dialog.Combo1[5], 1);
  tq::SetComboIndex(dialog.Combo1[6], 3);
  tq::SetCheckValue(dialog.Check1[3], 1);
  double ms = tq::bench::MedianMs(11, [&] {
    dialog.CommandApply_Click();
    QApplication::processEvents();
  });
  tq::gBatchFun.fill(0);
  bool complete = tq::gRadioData.ChannelCount == 750 &&
                  window->MSFlexGrid1[0]->TextMatrix(750, 3).startsWith("CH750");
  return complete ? ms : -1;
}
