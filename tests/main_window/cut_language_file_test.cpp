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
#include <map>

#include "app/startup.h"
#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "core/language_choice.h"
#include "core/startup.h"
#include "main_window_fixture.h"
#include "platform/locale_info.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "program_windows.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

// One text each window shows (section and key), for the rows that remove one; a window
// missing here shows no text of the language file.
struct OneText {
  const char* section;
  const char* key;
};
const std::map<std::string, OneText> kOneTextOf = {
    {"frmMain", {"OTHER", "1001"}},         {"FrmCHEdit", {"OTHER", "1300"}},
    {"FrmCHBatch", {"OTHER", "4007"}},      {"FrmCHBatch items", {"OTHER", "4006"}},
    {"FrmDTMF", {"OPTION", "60069"}},       {"FrmDTMFSpecial", {"OPTION", "60064"}},
    {"Frm2Tone", {"OPTION", "60043"}},      {"FrmCommuBook", {"OTHER", "1802"}},
    {"FrmNote", {"OTHER", "1015"}},         {"FrmOption", {"OTHER", "1730"}},
    {"FrmAlert", {"OTHER", "2602"}},        {"FrmScan", {"OTHER", "2402"}},
    {"Frm5Tone", {"OPTION", "60095"}},      {"Frm5ToneDefTS", {"OTHER", "3103"}},
    {"FrmSpecial", {"OPTION", "60063"}},    {"FrmPrintList", {"OTHER", "2600"}},
    {"FrmModel", {"OTHER", "2301"}},        {"FrmComSet", {"OTHER", "1402"}},
    {"FrmPassWord", {"OTHER", "3101"}},     {"FrmLanguage", {"OTHER", "1502"}},
    {"frmAbout", {"OTHER", "2101"}},
};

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
    FillDataTheWindowsOpenOn();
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
  // The English texts as the whole English file gives them (the rows below cut that file too).
  const std::vector<uint8_t> englishBytes = ReadBytes(PathOf(1));
  const IniValues english = ParseIniText(std::string(englishBytes.begin(), englishBytes.end()));
  for (int language : {1, 2}) {
    SCOPED_TRACE(LangFileOf(language));
    const std::vector<uint8_t> bytes = ReadBytes(PathOf(language));
    const std::string whole(bytes.begin(), bytes.end());
    const IniValues wholeValues = ParseIniText(whole);
    std::map<std::string, Texts> wholeTexts;
    {
      UiScript ui;  // the whole file is taken without a word
      Switch(language);
      ASSERT_EQ(gLanguage, language);
      for (const ProgramWindow& row : ProgramWindows()) wholeTexts[row.name] = TextsOf(row.open().window.get());
    }
    for (int tenths = 1; tenths <= 9; ++tenths) {
      SCOPED_TRACE("cut at " + std::to_string(tenths * 10) + " %");
      const size_t kept = whole.size() * size_t(tenths) / 10;
      ExpectSwitchNamesLack(language, whole.substr(0, kept), TextsCutOff(whole, kept));
      for (const ProgramWindow& row : ProgramWindows())
        ExpectNoneBlank(wholeTexts[row.name], TextsOf(row.open().window.get()), row.name);
    }
    size_t removed = 0;
    for (const ProgramWindow& row : ProgramWindows()) {
      if (!kOneTextOf.contains(row.name)) continue;
      ++removed;
      const auto [section, key] = kOneTextOf.at(row.name);
      SCOPED_TRACE(std::string(row.name) + " without " + section + " " + key);
      ExpectSwitchNamesLack(language, WithoutLine(whole, key), 1);
      const Texts now = TextsOf(row.open().window.get());
      ExpectNoneBlank(wholeTexts[row.name], now, row.name);
      // The text stands in English where the file's stood: every place that showed the file's
      // text shows it or the English one (another key may have the same text), and one shows
      // the English one.
      const QString own = QString::fromStdString(LangTextIn(wholeValues, section, key));
      const QString inEnglish = QString::fromStdString(LangTextIn(english, section, key));
      ASSERT_FALSE(own.isEmpty());
      ASSERT_FALSE(inEnglish.isEmpty());
      bool shownInEnglish = false;
      for (const auto& [at, text] : wholeTexts[row.name]) {
        if (!text.contains(own)) continue;
        EXPECT_TRUE(now.at(at).contains(own) || now.at(at).contains(inEnglish)) << at << ": " << now.at(at).toStdString();
        shownInEnglish = shownInEnglish || now.at(at).contains(inEnglish);
      }
      EXPECT_TRUE(shownInEnglish) << inEnglish.toStdString();
    }
    EXPECT_EQ(removed, kOneTextOf.size()) << "a window named above is not one of the program's";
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

// Pictures for a person to look at, of the batch editor with every item chosen and each language
// file cut at half its length: whether its texts still fit. The test checks only the message;
// the texts themselves are checked above.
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
