// A language file damaged in each way a broken copy, a full disk, a bad download or an editor
// leaves it, so that it cannot serve, at start-up and at a language switch, in both languages:
// one message names the file and the reason, the program goes on with the other language's
// file (or, when neither serves, with its built-in English texts) and says so, the main window's menus, tool bar tips, headings, tree
// and caption have texts, and nothing of the user's data changes (the program folder's
// settings files, an open data file).
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <set>

#include "app/startup.h"
#include "core/grid_columns.h"
#include "core/language_choice.h"
#include "core/startup.h"
#include "core/ui/apply_language.h"
#include "main_window/window_texts.h"
#include "main_window_fixture.h"
#include "platform/locale_info.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "support/damaged_files.h"
#include "support/real_box.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {


std::string PathOf(int rLanguage) { return ProgramFile(LangPathOf(rLanguage)); }
int Other(int rLanguage) { return rLanguage == 2 ? 1 : 2; }
const char* NameOf(int rLanguage) { return rLanguage == 2 ? "Chinese" : "English"; }

// The words of key rKey of section MSG in the language file of rLanguage, "%1" filled.
std::string Words(int rLanguage, const char* rKey, const std::string& rValue) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), {rValue});
}
// The name of rLanguage in the English file.
std::string EnglishNameOf(int rLanguage) {
  return LangFileText(LangPathOf(1), "OTHER", rLanguage == 2 ? "1502" : "1501");
}

enum class When { kStartUp, kSwitch };

class DamagedLanguageFile : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetPortLister(FixedPortList({FakePort(1)}));
    mData = std::make_unique<TempDir>();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetPortLister({});
    SetFixedLocale(0);
    RestoreUserDecimalSeparator();
  }

  // Start-up in the language of rLanguage's locale, then the main window (shown, as the splash
  // shows it, so a language switch translates it again).
  void StartUp(int rLanguage) {
    SetFixedLocale(rLanguage == 2 ? 0x0804 : 0x0409);
    Main();
    Window().show();
  }

  // Data of a file of their own, opened as File Open leaves them: the data file's name and
  // bytes, to compare.
  void OpenDataFile() {
    FillChannels(5);
    gDataFileName = mData->File("radio.dat");
    ASSERT_TRUE(SaveDataFile());
    Window().ReShowListByData();
  }

  // Settings > Language, choosing rLanguage and OK.
  void Switch(int rLanguage) {
    QTimer::singleShot(0, [rLanguage] {
      if (auto* dialog = qobject_cast<FrmLanguage*>(QApplication::activeModalWidget())) {
        dialog->Combo1->setCurrentIndex(rLanguage - 1);
        dialog->CommandOK->click();
      }
    });
    Window().MnuSetLanguage_Click();
  }

  // Every menu item, tool bar tip, grid heading, word of a channel's cells and tree node of the
  // window has a text, and none shows its bare key; the caption names its file with a word.
  void ExpectWindowTexts() {
    frmMain& window = Window();
    std::function<void(QMenu*)> walk = [&](QMenu* rMenu) {
      EXPECT_FALSE(rMenu->title().isEmpty()) << rMenu->objectName().toStdString();
      for (QAction* item : rMenu->actions()) {
        if (item->isSeparator()) continue;
        EXPECT_FALSE(item->text().isEmpty()) << item->objectName().toStdString();
        EXPECT_EQ(WholeKey(item->text()), 0) << item->objectName().toStdString();
        if (item->menu()) walk(item->menu());
      }
    };
    ASSERT_FALSE(window.menuBar()->actions().isEmpty());
    for (QAction* top : window.menuBar()->actions()) walk(top->menu());
    for (QAction* button : window.tbToolBar->actions())
      if (!button->isSeparator()) { EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString(); }
    for (int column = kColumnLabel; column <= kColumnEditor; ++column)
      EXPECT_FALSE(Cell(0, column).empty()) << "heading of column " << column;
    EXPECT_FALSE(Cell(0, 1, 2).empty()) << "heading of the TV list";
    for (int column : {kColumnWN, kColumnPower, kColumnDecodeTone, kColumnGroup})
      EXPECT_FALSE(Cell(1, column).empty()) << "channel 1, column " << column;
    for (QTreeWidgetItemIterator it(window.tvTreeView); *it; ++it)
      EXPECT_FALSE((*it)->text(0).isEmpty()) << (*it)->data(0, Qt::UserRole).toString().toStdString();
    EXPECT_EQ(window.windowTitle().indexOf("[:"), -1) << window.windowTitle().toStdString();
  }

  // The window speaks rLanguage's file (0: the built-in English words).
  void ExpectWindowIn(int rLanguage) {
    const std::string file = rLanguage ? LangFileText(LangPathOf(rLanguage), "OTHER", "1000") : "&File";
    EXPECT_EQ(Window().mnuFile->title().toStdString(), file);
    const std::string heading = rLanguage ? LangFileText(LangPathOf(rLanguage), "OTHER", "1101") : "RX Freq";
    EXPECT_EQ(Cell(0, kColumnRxFre), heading);
  }

  std::unique_ptr<TempDir> mData;
};

struct Row {
  Damage damage;
  int language;  // the language whose file is damaged, asked for at start-up or the switch
  When when;
};

std::string RowName(const Row& rRow) {
  return std::string(rRow.when == When::kStartUp ? "start-up in " : "switch to ") + NameOf(rRow.language) +
         ", its file " + DamageName(rRow.damage);
}

// The table: each damage × each language × start-up and switch; the other language's file
// whole. The message is for the user of the language asked for, in English, the words his file
// cannot give. (A file that only lacks texts serves: tests/main_window/cut_language_file_test.cpp.)
TEST_F(DamagedLanguageFile, IsNamedAndTheOtherLanguageTakesOver) {
  std::vector<Row> rows;
  for (Damage damage : RefusedDamages())
    for (int language : {1, 2})
      for (When when : {When::kStartUp, When::kSwitch}) rows.push_back({damage, language, when});
  for (const Row& row : rows) {
    SCOPED_TRACE(RowName(row));
    TempProgramFolder folder;
    const int other = Other(row.language);
    if (row.when == When::kSwitch) {
      StartUp(other);
      OpenDataFile();
    } else {
      StartUp(row.language);  // a first start settles the settings files, as any start does
      DropWindow();
    }
    // The message is in English, the English file's words, built in as well.
    const std::string reason = Words(1, ReasonKeyOf(row.damage), PathOf(row.language));
    const std::string goesOn = Words(1, "9262", EnglishNameOf(other));
    DamageFile(PathOf(row.language), row.damage);
    const auto folderBefore = FolderState(folder.Path());
    const auto dataBefore = FolderState(mData->Path());
    const std::string dataName = gDataFileName;

    {
      UiScript ui;
      ui.ExpectMessage(PathOf(row.language));
      FifoWatch watch({PathOf(row.language)});
      if (row.when == When::kStartUp) StartUp(row.language);
      else Switch(row.language);
      EXPECT_FALSE(watch.Fired()) << "the language file was waited on";
      ASSERT_EQ(ui.Messages().size(), 1u);
      const std::string& message = ui.Messages().front();
      EXPECT_NE(message.find(reason), std::string::npos) << message;
      EXPECT_NE(message.find(goesOn), std::string::npos) << message;
    }
    EXPECT_EQ(gLanguage, other);
    ExpectWindowTexts();
    ExpectWindowIn(other);
    EXPECT_EQ(FolderState(folder.Path()), folderBefore) << "the program folder changed";
    EXPECT_EQ(FolderState(mData->Path()), dataBefore) << "the data file changed";
    EXPECT_EQ(gDataFileName, dataName);
    DropWindow();
  }
}

// Neither language file reads: the message names both in built-in English, and the window
// shows the built-in English names. Each damage of the asked-for file meets another of the
// other's, so every damage stands on each side.
TEST_F(DamagedLanguageFile, NeitherReadsAndTheBuiltInEnglishTakesOver) {
  const std::vector<Damage>& damages = RefusedDamages();
  for (size_t i = 0; i < damages.size(); ++i) {
    for (int language : {1, 2}) {
      for (When when : {When::kStartUp, When::kSwitch}) {
        const Damage damage = damages[i];
        const Damage otherDamage = damages[(i + 1 + size_t(language)) % damages.size()];
        SCOPED_TRACE(RowName({damage, language, when}) + ", the other's " + DamageName(otherDamage));
        TempProgramFolder folder;
        const int other = Other(language);
        if (when == When::kSwitch) {
          StartUp(other);
          OpenDataFile();
        } else {
          StartUp(language);
          DropWindow();
        }
        DamageFile(PathOf(language), damage);
        DamageFile(PathOf(other), otherDamage);
        const auto folderBefore = FolderState(folder.Path());
        const auto dataBefore = FolderState(mData->Path());
        {
          UiScript ui;
          ui.ExpectMessage("The texts of the program cannot be read from:");
          FifoWatch watch({PathOf(1), PathOf(2)});
          if (when == When::kStartUp) StartUp(language);
          else Switch(language);
          EXPECT_FALSE(watch.Fired()) << "a language file was waited on";
          ASSERT_EQ(ui.Messages().size(), 1u);
          const std::string& message = ui.Messages().front();
          EXPECT_NE(message.find(PathOf(language)), std::string::npos) << message;
          EXPECT_NE(message.find(PathOf(other)), std::string::npos) << message;
          EXPECT_NE(message.find("The program goes on with its built-in English texts."), std::string::npos)
              << message;
        }
        EXPECT_EQ(gLanguage, 1);
        ExpectWindowTexts();
        ExpectWindowIn(0);
        EXPECT_EQ(FolderState(folder.Path()), folderBefore) << "the program folder changed";
        EXPECT_EQ(FolderState(mData->Path()), dataBefore) << "the data file changed";
        DropWindow();
      }
    }
  }
}

// The keys the main window keeps (its menus' captions and its tool bar's tips) are keys the
// fallback serves: at a start in a language whose file lacks every one of them, each caption and
// tip reads as the whole English file writes it (taken from the English file for Chinese, from
// the built-in English for English).
TEST_F(DamagedLanguageFile, TheWindowsKeyedTextsComeFromEnglishWhereTheFileLacksThem) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(NameOf(language));
    TempProgramFolder folder;
    const std::vector<uint8_t> englishBytes = ReadBytes(PathOf(1));
    const IniValues english = ParseIniText(std::string(englishBytes.begin(), englishBytes.end()));
    auto inEnglish = [&](int rKey) { return QString::fromStdString(LangTextIn(english, "OTHER", std::to_string(rKey))); };
    StartUp(language);
    std::vector<int> keys;
    for (QAction* action : Window().findChildren<QAction*>())
      for (const int key : {WholeKey(action->property(kTagProperty)), action->property(kTipTagProperty).toInt()})
        if (key) keys.push_back(key);
    DropWindow();
    ASSERT_GT(keys.size(), 40u);
    DamageFile(PathOf(language), Damage::kLacksKeys, keys);
    {
      UiScript ui;
      ui.ExpectMessage(PathOf(language));
      StartUp(language);
    }
    ASSERT_EQ(gLanguage, language);
    size_t checked = 0;
    for (QAction* action : Window().findChildren<QAction*>()) {
      const std::string name = action->objectName().toStdString();
      if (const int key = WholeKey(action->property(kTagProperty))) {
        ASSERT_FALSE(inEnglish(key).isEmpty()) << name;
        EXPECT_EQ(action->text(), inEnglish(key)) << name;
        ++checked;
      }
      if (const int tip = action->property(kTipTagProperty).toInt()) {
        ASSERT_FALSE(inEnglish(tip).isEmpty()) << name;
        EXPECT_EQ(action->toolTip(), TipText(inEnglish(tip))) << name;
        ++checked;
      }
    }
    EXPECT_EQ(checked, keys.size());
    DropWindow();
  }
}

// Pictures for a person to look at, in both languages: the message as the program shows it,
// and the main window after the fallback; and the window on the built-in English words. The
// test checks only that each message was shown and each window has its texts; what the
// messages say and which language the windows speak is checked above.
TEST_F(DamagedLanguageFile, Screenshots) {
  UiHandler before = SetUiHandler({});
  InstallQtUiHandler();
  auto shoot = [&](const QString& rName, const std::function<void()>& rAct) {
    UiScript ui;
    ui.ExpectMessageShown("/language/");
    QMessageBox* shown = nullptr;
    AnswerNextRealBox([&](QMessageBox* rBox) {
      shown = rBox;
      ShotAsShown(rBox, rName + "_message");
    });
    rAct();
    EXPECT_NE(shown, nullptr);
  };
  // The pictures name the language asked for; the texts are the other's.
  for (int language : {1, 2}) {
    TempProgramFolder folder;
    StartUp(language);
    DropWindow();
    DamageFile(PathOf(language), Damage::kEmpty);
    const QString name = QString("damaged_language_") + (language == 2 ? "chinese" : "english");
    shoot(name, [&] {
      SetFixedLocale(language == 2 ? 0x0804 : 0x0409);
      Main();
    });
    FollowChosenLanguage();
    Window().show();
    ShotAsShown(&Window(), name + "_window");
    ExpectWindowTexts();
    DropWindow();
  }
  // A file that lacks three texts serves, and says so in its own words.
  for (int language : {1, 2}) {
    TempProgramFolder folder;
    StartUp(language);
    DropWindow();
    DamageFile(PathOf(language), Damage::kLacksKeys, {1001, 1802, 4007});
    shoot(QString("lacking_language_") + (language == 2 ? "chinese" : "english"), [&] { StartUp(language); });
    EXPECT_EQ(gLanguage, language);
    DropWindow();
  }
  TempProgramFolder folder;
  DamageFile(PathOf(1), Damage::kFifo);
  DamageFile(PathOf(2), Damage::kUtf16);
  shoot("damaged_language_neither", [&] { StartUp(2); });
  ShotAsShown(&Window(), "damaged_language_neither_window");
  ExpectWindowTexts();
  SetUiHandler(std::move(before));
}

}  // namespace
}  // namespace tq::test
