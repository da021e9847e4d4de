// The hyper settings frame: every list and check box writes its settings word and shows it
// again, the bank and bank-channel lists, and damaged words.
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "cell_editing_support.h"

namespace tq::test {

namespace {

class HyperFrameTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FillChannels(20);
    for (int i = 0; i < 20; ++i) gChannels[size_t(i)].Group = 0;
    gChannels[0].Group = 1;  // A: channels 1 and 3 (VHF)
    gChannels[2].Group = 1;
    gChannels[1].Group = 2;  // B: channel 2 (UHF)
    gChannels[3].Group = 3;  // C: channel 4 at 250 MHz, outside receive bands 0 and 3
    gChannels[3].RxFre.Set(FreTextToStored("250.00000"));
  }
  frmMain& ShowSet(int rSet) {
    frmMain& w = Window();
    if (rSet == 1) w.mnuEditCH_Hyper1_Click();
    else w.mnuEditCH_Hyper2_Click();
    return w;
  }
  std::array<int16_t, 37>& Words(int rSet) { return gRadioData.HyperBlocks[size_t(rSet - 1)].Settings; }
  static std::vector<std::string> Items(const QComboBox* rCombo) {
    std::vector<std::string> items;
    for (int i = 0; i < rCombo->count(); ++i) items.push_back(rCombo->itemText(i).toStdString());
    return items;
  }
};

struct ComboWordCase {
  int combo;
  int choice;
  int word;  // -1: VfoExtra of the set
  int stored;
};

struct CheckWordCase {
  int check;
  int word;
};

TEST_F(HyperFrameTest, EveryListWritesItsWordAndShowsItAgain) {
  const ComboWordCase cases[] = {{0, 2, 1, 2},   {1, 1, 2, 1},   {4, 2, -1, 2},  {5, 1, 6, 1},   {6, 3, 7, 3},
                                 {7, 1, 8, 5},   {8, 2, 0, 2},   {9, 2, 9, 2},   {10, 0, 14, 0}, {11, 1, 20, 1},
                                 {14, 1, 22, 1}, {15, 1, 25, 1}, {16, 1, 23, 1}, {17, 1, 26, 1}};
  for (int set : {1, 2}) {
    frmMain& w = ShowSet(set);
    for (const ComboWordCase& c : cases) {
      SCOPED_TRACE("set " + std::to_string(set) + " list " + std::to_string(c.combo));
      Choose(w.Combo2[c.combo], c.choice);
      int stored = c.word < 0 ? gRadioData.VfoExtra[size_t(set - 1)] : Words(set)[size_t(c.word)];
      EXPECT_EQ(stored, c.stored);
      w.ReShowListByData();
      EXPECT_EQ(w.Combo2[c.combo]->currentIndex(), c.choice);
    }
  }
  // The other set kept its own words.
  EXPECT_EQ(Words(1)[8], 5);
}

TEST_F(HyperFrameTest, EveryCheckBoxWritesItsWordAndShowsItAgain) {
  const CheckWordCase cases[] = {{0, 15}, {1, 13}, {2, 12}, {3, 11}, {4, 18},  {5, 17},  {6, 16},
                                 {7, 10}, {8, 19}, {9, 27}, {10, 28}, {11, 29}, {12, 30}, {13, 31},
                                 {14, 32}, {15, 33}, {16, 34}, {17, 35}, {18, 36}};
  frmMain& w = ShowSet(2);
  for (const CheckWordCase& c : cases) {
    SCOPED_TRACE("check " + std::to_string(c.check));
    const int before = Words(2)[size_t(c.word)];
    w.Check1[c.check]->click();
    EXPECT_EQ(Words(2)[size_t(c.word)], before == 1 ? 0 : 1);
    w.ReShowListByData();
    EXPECT_EQ(w.Check1[c.check]->isChecked(), before != 1);
  }
  EXPECT_EQ(Words(1), gFileData.HyperBlocks[0].Settings);  // set 1 untouched
}

TEST_F(HyperFrameTest, BankListsOfBothSets) {
  frmMain& w = ShowSet(1);
  const std::string off = GetLangText(7060);
  EXPECT_EQ(Items(w.Combo2[12]), (std::vector<std::string>{off, "A", "B", "C"}));
  EXPECT_EQ(Items(w.Combo2[13]), (std::vector<std::string>{off, "A", "B"}));  // transmit-capable banks
  ShowSet(2);
  EXPECT_EQ(Items(w.Combo2[13]), Items(w.Combo2[12]));
}

TEST_F(HyperFrameTest, ShowingASetMakesItsChannelAndBankWordsMatchTheLists) {
  Words(1)[21] = 1;  // bank A, channel 3
  Words(1)[3] = 2;
  Words(1)[24] = 5;  // bank E, used by no channel
  Words(1)[4] = 6;
  frmMain& w = ShowSet(1);
  EXPECT_EQ(Items(w.Combo2[2]), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(w.Combo2[2]->currentText(), "3");
  EXPECT_EQ(Words(1)[3], 2);
  EXPECT_EQ(Words(1)[24], 0);
  EXPECT_EQ(w.Combo2[13]->currentIndex(), 0);
  EXPECT_EQ(w.Combo2[3]->currentText(), "7");  // no bank: every transmit-capable channel
  EXPECT_EQ(Words(1)[4], 6);

  Words(1)[3] = 4;  // channel 5 is not in bank A: the bank's first channel is taken
  w.ReShowListByData();
  EXPECT_EQ(Words(1)[3], 0);
}

TEST_F(HyperFrameTest, ChoosingABankRefillsItsChannelList) {
  Words(2)[21] = 1;
  Words(2)[3] = 2;
  frmMain& w = ShowSet(2);
  Choose(w.Combo2[12], 2);  // B
  EXPECT_EQ(Words(2)[21], 2);
  EXPECT_EQ(Items(w.Combo2[2]), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Words(2)[3], 1);
  Choose(w.Combo2[12], 0);  // no bank: every channel in list order, the old one selected
  EXPECT_EQ(Words(2)[21], 0);
  EXPECT_EQ(w.Combo2[2]->count(), 20);
  EXPECT_EQ(w.Combo2[2]->currentText(), "2");
  Choose(w.Combo2[2], 9);
  EXPECT_EQ(Words(2)[3], 9);
  Choose(w.Combo2[13], 3);  // C in set 2: no channel in receive band 0 or 3
  EXPECT_EQ(Words(2)[24], 3);
  EXPECT_EQ(w.Combo2[3]->count(), 0);
  EXPECT_EQ(Words(2)[4], 0);
}

TEST_F(HyperFrameTest, DamagedWordsShowAValidEntry) {
  auto& s = Words(1);
  s[1] = 300;
  s[8] = 99;
  s[15] = 7;
  s[21] = -3;
  s[3] = 32767;
  s[22] = -1;
  gRadioData.VfoExtra[0] = -1;
  frmMain& w = ShowSet(1);
  for (int combo : {0, 4, 7, 14}) EXPECT_EQ(w.Combo2[combo]->currentIndex(), 0) << combo;
  EXPECT_FALSE(w.Check1[0]->isChecked());
  EXPECT_EQ(s[21], 0);
  EXPECT_EQ(s[3], 0);
  EXPECT_EQ(s[1], 300);  // a word is only rewritten by the user's own choice
}

// In both languages every shown list is wide enough for its longest item, and the two
// columns and the check boxes do not overlap.
TEST_F(HyperFrameTest, ListsAreWideEnoughForTheirLongestItemInBothLanguages) {
  frmMain& w = ShowSet(1);
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    w.Form_ReLoad();
    w.mnuEditCH_Hyper1_Click();
    for (int i = 0; i < int(w.Combo2.size()); ++i) {
      const QComboBox* combo = w.Combo2[size_t(i)];
      if (!combo->isVisibleTo(w.Frame1)) continue;
      SCOPED_TRACE(std::to_string(language) + " list " + std::to_string(i));
      int longest = 0;
      for (int k = 0; k < combo->count(); ++k)
        longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(k)));
      // The text area is what is left of the list after the frame and the arrow.
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, combo);
      EXPECT_GE(text.width(), longest);
      for (const QComboBox* other : w.Combo2)
        if (other != combo && other->isVisibleTo(w.Frame1)) {
          EXPECT_FALSE(combo->geometry().intersects(other->geometry()));
        }
      for (const QCheckBox* check : w.Check1)
        if (check->isVisibleTo(w.Frame1)) {
          EXPECT_FALSE(combo->geometry().intersects(check->geometry()));
        }
    }
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

TEST_F(HyperFrameTest, ChangesOutsideTheHyperListsStoreNothing) {
  frmMain& w = ShowSet(1);
  const RadioData before = gRadioData;
  w.mnuEditCH_Normal_Click();
  Choose(w.Combo2[0], 1);
  w.Check1[3]->click();
  EXPECT_EQ(gRadioData.HyperBlocks, before.HyperBlocks);
  EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
}

}  // namespace
}  // namespace tq::test
