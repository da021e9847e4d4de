// The first focus of a dialog as the window manager gives it: the password dialog, opened from
// the menu on an earlier entry, has the focus in its box with the whole entry selected, so the
// digits typed on the keyboard replace it.
#include <QLineEdit>

#include "link/link_settings.h"
#include "link/ui/frm_pass_word.h"
#include "on_screen_fixture.h"

namespace tq::test {
namespace {

TEST_F(OnScreenTest, ThePassWordDialogTakesTheDigitsTypedInPlaceOfTheEarlierEntry) {
  gPassWord = "9999";
  WhileModal<FrmPassWord>([&] { Window().MnuProPassWord_Click(); }, [&](FrmPassWord* rDialog) {
    ASSERT_TRUE(WaitFor([&] { return rDialog->Text1->hasFocus(); }));
    EXPECT_EQ(rDialog->Text1->selectedText(), "9999");
    mX.Type("1234");
    EXPECT_TRUE(WaitFor([&] { return rDialog->Text1->text() == "1234"; })) << rDialog->Text1->text().toStdString();
  });
  gPassWord.clear();
}

}  // namespace
}  // namespace tq::test
