// Renders the single-channel editor in both languages, and for a hyper set, to pictures for
// a look by eye (ch_edit_english.png, ch_edit_chinese.png and ch_edit_english_hyper.png in the
// build folder), and checks that no label or check box is cut.
#include <QPixmap>

#include "ch_edit_fixture.h"
#include "support/screenshot.h"

namespace tq::test {

// A language (1 English, 2 Chinese) and a list kind.
class ChEditRenderTest : public ChEditTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ChEditRenderTest, LabelsFitBesideTheirControls) {
  const auto [language, listType] = GetParam();
  gLanguage = language;
  gLangFile = LangFileOf(language);
  gLangPath = LangPathOf(language);
  ChannelData c = EditChannel(1, "145.50000");
  c.De_CTC_Type = 2;
  c.En_CTC_Type = 1;
  c.OptSig = 1;
  c.SqlMode = 3;
  SetNormalChannels({c});
  FrmCHEdit& d = Open(listType, 1);
  d.show();
  QApplication::processEvents();
  for (QLabel* label : d.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    EXPECT_GE(label->x(), 0) << label->objectName().toStdString();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
        << label->objectName().toStdString();
  }
  for (QCheckBox* check : d.findChildren<QCheckBox*>()) {
    if (!check->isVisible()) continue;
    EXPECT_GE(check->width(), check->sizeHint().width()) << check->objectName().toStdString();
  }
  const std::string path = PicturePath(std::string("ch_edit_") + (language == 1 ? "english" : "chinese") +
                                       (listType == 0 ? "" : "_hyper") + ".png");
  EXPECT_TRUE(d.grab().save(QString::fromStdString(path)));
}

INSTANTIATE_TEST_SUITE_P(Languages, ChEditRenderTest,
                         ::testing::Values(std::pair{1, 0}, std::pair{2, 0}, std::pair{1, 2}));

}  // namespace tq::test
