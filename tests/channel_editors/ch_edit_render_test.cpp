// Renders the single-channel editor in both languages to pictures for a look by eye
// (ch_edit_english.png and ch_edit_chinese.png in the build folder), and checks that no
// label runs into its control or past the form's left edge.
#include <QPixmap>

#include "ch_edit_fixture.h"

namespace tq::test {

class ChEditRenderTest : public ChEditTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChEditRenderTest, LabelsFitBesideTheirControls) {
  const int language = GetParam();
  gLanguage = language;
  gLangFile = LangFileOf(language);
  gLangPath = LangPathOf(language);
  ChannelData c = EditChannel(1, "145.50000");
  c.De_CTC_Type = 2;
  c.En_CTC_Type = 1;
  c.OptSig = 1;
  c.SqlMode = 3;
  SetNormalChannels({c});
  FrmCHEdit& d = Open(0, 1);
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
  const std::string path = std::string(TQ_PROGRAM_DIR) + "/../ch_edit_" + (language == 1 ? "english" : "chinese") + ".png";
  EXPECT_TRUE(d.grab().save(QString::fromStdString(path)));
}

INSTANTIATE_TEST_SUITE_P(Languages, ChEditRenderTest, ::testing::Values(1, 2));

}  // namespace tq::test
