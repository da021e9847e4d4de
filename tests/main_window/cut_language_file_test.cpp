// Every window of the program with a language file cut short (at every tenth of its length) or
// lacking one text the window shows, in both languages: the file is taken at the language
// switch with one message that names it, says how many texts it lacks and the language they
// are shown in; and no label, button, title, list entry, tab, heading or menu item is blank
// where the whole file fills it.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "channel_editors/ui/frm_ch_edit.h"
#include "core/language_choice.h"
#include "app/startup.h"
#include "core/startup.h"
#include "core/ui/frm_about.h"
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
#include "platform/locale_info.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "printing/ui/frm_print_list.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

// A window as the program makes it; a dialog that belongs to another has its owner beside it.
struct Opened {
  std::unique_ptr<QWidget> owner;
  std::unique_ptr<QWidget> window;
};

template <typename T, typename... Args>
Opened Alone(Args&&... rArgs) {
  return {nullptr, std::make_unique<T>(std::forward<Args>(rArgs)...)};
}

// Each window, and one text it shows (section and key) for the rows that remove one.
struct WindowRow {
  const char* name;
  std::function<Opened()> open;
  const char* section;  // null: the window shows no text of the language file
  const char* key;
};

const std::vector<WindowRow>& Windows() {
  static const std::vector<WindowRow> rows = {
      {"frmMain", [] { return Opened{nullptr, MakeMainWindow()}; }, "OTHER", "1001"},
      {"FrmCHEdit", [] { return Alone<FrmCHEdit>(); }, "OTHER", "1300"},
      {"FrmCHBatch", [] { return Alone<FrmCHBatch>(); }, "OTHER", "4007"},
      {"FrmCHBatch items",
       [] {
         auto dialog = std::make_unique<FrmCHBatch>();
         dialog->CommandFun_Click();
         return Opened{nullptr, std::move(dialog)};
       },
       "OTHER", "4006"},
      {"FrmDTMF", [] { return Alone<FrmDTMF>(); }, "OPTION", "60069"},
      {"FrmDTMFSpecial",
       [] {
         auto owner = std::make_unique<FrmDTMF>();
         auto composer = std::make_unique<FrmDTMFSpecial>(*owner);
         return Opened{std::move(owner), std::move(composer)};
       },
       "OPTION", "60064"},
      {"Frm2Tone", [] { return Alone<Frm2Tone>(); }, "OPTION", "60043"},
      {"FrmCommuBook", [] { return Alone<FrmCommuBook>(); }, "OTHER", "1802"},
      {"FrmNote", [] { return Alone<FrmNote>(); }, "OTHER", "1015"},
      {"FrmEMG", [] { return Alone<FrmEMG>(); }, nullptr, nullptr},
      {"FrmOption", [] { return Alone<FrmOption>(); }, "OTHER", "1730"},
      {"FrmAlert", [] { return Alone<FrmAlert>(); }, "OTHER", "2602"},
      {"FrmScan", [] { return Alone<FrmScan>(); }, "OTHER", "2402"},
      {"Frm5Tone", [] { return Alone<Frm5Tone>(); }, "OPTION", "60095"},
      {"Frm5ToneDefTS", [] { return Alone<Frm5ToneDefTS>(); }, "OTHER", "3103"},
      {"FrmSpecial",
       [] {
         auto owner = std::make_unique<Frm5Tone>();
         auto special = std::make_unique<FrmSpecial>(*owner);
         return Opened{std::move(owner), std::move(special)};
       },
       "OPTION", "60063"},
      {"FrmPrintList", [] { return Alone<FrmPrintList>(); }, "OTHER", "2600"},
      {"FrmTestData", [] { return Alone<FrmTestData>(); }, nullptr, nullptr},
      {"FrmModel", [] { return Alone<FrmModel>(); }, "OTHER", "2301"},
      {"FrmComSet", [] { return Alone<FrmComSet>(); }, "OTHER", "1402"},
      {"FrmPassWord", [] { return Alone<FrmPassWord>(); }, "OTHER", "3101"},
      {"FrmProgress", [] { return Alone<FrmProgress>(nullptr, false); }, nullptr, nullptr},
      {"FrmLanguage", [] { return Alone<FrmLanguage>(); }, "OTHER", "1502"},
      {"frmAbout", [] { return Alone<frmAbout>(); }, "OTHER", "2101"},
  };
  return rows;
}

// Every text a window shows, by where it stands (the control's place among the window's
// children, its kind and name, and the entry within it).
using Texts = std::map<std::string, QString>;

Texts TextsOf(QWidget* rWindow) {
  Texts texts;
  texts["title"] = rWindow->windowTitle();
  int place = 0;
  for (QWidget* control : rWindow->findChildren<QWidget*>()) {
    const std::string at = std::to_string(place++) + " " + control->metaObject()->className() + " " +
                           control->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->pixmap().isNull()) texts[at] = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      if (button->icon().isNull()) texts[at] = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      texts[at] = group->title();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      for (int i = 0; i < combo->count(); ++i) texts[at + " entry " + std::to_string(i)] = combo->itemText(i);
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) texts[at + " tab " + std::to_string(i)] = tabs->tabText(i);
    } else if (auto* grid = qobject_cast<FlexGrid*>(control)) {
      for (int column = 0; column < grid->Cols(); ++column)
        texts[at + " heading " + std::to_string(column)] = grid->TextMatrix(0, column);
    } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
      for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* heading = table->horizontalHeaderItem(column))
          texts[at + " heading " + std::to_string(column)] = heading->text();
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      int node = 0;
      for (QTreeWidgetItemIterator it(tree); *it; ++it) texts[at + " node " + std::to_string(node++)] = (*it)->text(0);
    }
  }
  int action = 0;
  for (QAction* item : rWindow->findChildren<QAction*>()) {
    const std::string at = "action " + std::to_string(action++) + " " + item->objectName().toStdString();
    if (!item->isSeparator()) {
      texts[at] = item->text();
      texts[at + " tip"] = item->toolTip();
    }
  }
  return texts;
}

// Whatever the whole file fills is filled now.
void ExpectNoneBlank(const Texts& rWhole, const Texts& rNow, const std::string& rWindow) {
  ASSERT_EQ(rNow.size(), rWhole.size()) << rWindow << ": the window was made differently";
  for (const auto& [at, text] : rWhole) {
    if (text.trimmed().isEmpty()) continue;
    EXPECT_FALSE(rNow.at(at).trimmed().isEmpty()) << rWindow << ", " << at << " (whole: " << text.toStdString() << ")";
  }
}

std::string PathOf(int rLanguage) { return ProgramFile(LangPathOf(rLanguage)); }

// How many texts a file of rText cut after rKept bytes lacks: the lines of keys whose text
// would begin at or after the cut (a line cut inside its text keeps the part before).
size_t TextsCutOff(const std::string& rText, size_t rKept) {
  size_t cutOff = 0;
  for (size_t start = 0; start < rText.size();) {
    size_t end = rText.find('\n', start);
    if (end == std::string::npos) end = rText.size();
    const size_t equals = rText.find('=', start);
    const bool keyLine = rText[start] != ';' && rText[start] != '[' && equals < end;
    if (keyLine && rKept <= equals + 1) ++cutOff;
    start = end + 1;
  }
  return cutOff;
}

std::string WithoutLine(const std::string& rText, const std::string& rKey) {
  const size_t at = rText.find("\n" + rKey + "=");
  const size_t end = rText.find('\n', at + 1);
  return rText.substr(0, at) + rText.substr(end);
}

class CutLanguageFile : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FillChannels(12);
    gRadioData.Signal.FiveTone.OwnID.Set("12345");
    gRadioData.Signal.FiveTone.OwnIDLength = 5;
    gEditType = 0;
    gEditRow = 3;
  }
  // Settings > Language > OK, as the user chooses.
  void Switch(int rLanguage) {
    FrmLanguage dialog;
    dialog.Combo1->setCurrentIndex(rLanguage - 1);
    dialog.CommandOK_Click();
  }

  // The switch to rLanguage, whose file holds rText, gives one message that names the file, the
  // number of texts it lacks and the language they are shown in; the language is taken.
  void ExpectSwitchNamesLack(int rLanguage, const std::string& rText, size_t rLacking) {
    WriteBytes(PathOf(rLanguage), {rText.begin(), rText.end()});
    UiScript ui;
    ui.ExpectMessage(PathOf(rLanguage));
    Switch(rLanguage);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string& message = ui.Messages().front();
    EXPECT_NE(message.find(" " + std::to_string(rLacking) + " "), std::string::npos) << message;
    EXPECT_TRUE(message.find("English") != std::string::npos || message.find("英文") != std::string::npos)
        << message;
    EXPECT_EQ(gLanguage, rLanguage);
  }
};

TEST_F(CutLanguageFile, NoWindowShowsABlankAndTheUserIsTold) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(LangFileOf(language));
    const std::vector<uint8_t> bytes = ReadBytes(PathOf(language));
    const std::string whole(bytes.begin(), bytes.end());
    std::map<std::string, Texts> wholeTexts;
    {
      UiScript ui;  // the whole file is taken without a word
      Switch(language);
      ASSERT_EQ(gLanguage, language);
      for (const WindowRow& row : Windows()) wholeTexts[row.name] = TextsOf(row.open().window.get());
    }
    for (int tenths = 1; tenths <= 9; ++tenths) {
      SCOPED_TRACE("cut at " + std::to_string(tenths * 10) + " %");
      const size_t kept = whole.size() * size_t(tenths) / 10;
      ExpectSwitchNamesLack(language, whole.substr(0, kept), TextsCutOff(whole, kept));
      for (const WindowRow& row : Windows())
        ExpectNoneBlank(wholeTexts[row.name], TextsOf(row.open().window.get()), row.name);
    }
    for (const WindowRow& row : Windows()) {
      if (!row.section) continue;
      SCOPED_TRACE(std::string(row.name) + " without " + row.section + " " + row.key);
      ExpectSwitchNamesLack(language, WithoutLine(whole, row.key), 1);
      const Texts now = TextsOf(row.open().window.get());
      ExpectNoneBlank(wholeTexts[row.name], now, row.name);
      // The text stands in English where the file's stood.
      const QString english = QString::fromStdString(LangFileText(LangPathOf(1), row.section, row.key));
      EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](const auto& rEntry) { return rEntry.second.contains(english); }))
          << english.toStdString();
    }
    WriteBytes(PathOf(language), bytes);
  }
}

// At start-up the same: a file cut at half its length is taken with one message, and the main
// window it opens has every text the whole file gives it.
TEST_F(CutLanguageFile, AtStartUpTheUserIsTold) {
  const PortLister ports = SetPortLister(FixedPortList({FakePort(1)}));
  for (int language : {1, 2}) {
    SCOPED_TRACE(LangFileOf(language));
    const int32_t locale = language == 2 ? 0x0804 : 0x0409;
    SetFixedLocale(locale);
    Main();  // a first start settles the settings files, as any start does
    const Texts whole = TextsOf(MakeMainWindow().get());
    const std::vector<uint8_t> bytes = ReadBytes(PathOf(language));
    const std::string text(bytes.begin(), bytes.end());
    const size_t kept = text.size() / 2;
    WriteBytes(PathOf(language), {text.begin(), text.begin() + long(kept)});
    {
      UiScript ui;
      ui.ExpectMessage(PathOf(language) + " ");
      Main();
      ASSERT_EQ(ui.Messages().size(), 1u);
      EXPECT_NE(ui.Messages().front().find(" " + std::to_string(TextsCutOff(text, kept)) + " "), std::string::npos)
          << ui.Messages().front();
    }
    EXPECT_EQ(gLanguage, language);
    ExpectNoneBlank(whole, TextsOf(MakeMainWindow().get()), "frmMain");
    WriteBytes(PathOf(language), bytes);
  }
  SetFixedLocale(0);
  RestoreUserDecimalSeparator();
  SetPortLister(ports);
}

// Pictures to look at: the batch editor, every item chosen, with each language file cut at half
// its length.
TEST_F(CutLanguageFile, BatchEditorPictures) {
  gBatchFun.fill(1);
  for (int language : {1, 2}) {
    const std::vector<uint8_t> bytes = ReadBytes(PathOf(language));
    const std::string whole(bytes.begin(), bytes.end());
    ExpectSwitchNamesLack(language, whole.substr(0, whole.size() / 2), TextsCutOff(whole, whole.size() / 2));
    for (bool items : {false, true}) {
      FrmCHBatch dialog;
      if (items) dialog.CommandFun_Click();
      Shot(&dialog, QString("cut_language_file_batch_") + (language == 2 ? "chinese" : "english") +
                        (items ? "_items" : ""));
    }
    WriteBytes(PathOf(language), bytes);
  }
  gBatchFun.fill(0);
}

}  // namespace
}  // namespace tq::test
