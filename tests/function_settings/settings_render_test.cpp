// Renders the options, alert and scan dialogs in both languages to pictures for a look by
// eye (into TQ_SCREENSHOT_DIR, else a temporary folder), and checks that no visible caption is
// cut short.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>

#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_option.h"
#include "function_settings/ui/frm_scan.h"
#include "option_alert_fixture.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

using SettingsRender = SettingsDialogTest;

void ExpectWholeCaptionsAndSave(QDialog& rDialog, const std::string& rName) {
  rDialog.show();
  QApplication::processEvents();
  for (const QLabel* label : rDialog.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << rName << " " << label->text().toStdString();
  }
  for (const QAbstractButton* button : rDialog.findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << rName << " " << button->text().toStdString();
  }
  for (const QComboBox* combo : rDialog.findChildren<QComboBox*>()) {
    if (!combo->isVisible()) continue;
    EXPECT_GT(combo->count(), 0) << rName << " " << combo->objectName().toStdString();
  }
  const std::string path = PicturePath(rName + ".png");
  EXPECT_TRUE(rDialog.grab().save(QString::fromStdString(path)));
  rDialog.hide();
}

TEST_F(SettingsRender, DialogsInBothLanguages) {
  gRadioData.Signal.Option.DisplayMode = 1;  // with the further display choice beside it
  gRadioData.Signal.Option.PowerOnPasswordOn = 1;
  gRadioData.Signal.Alert.AlarmType = 1;
  gRadioData.Signal.Alert.IdType = 2;
  gRadioData.Signal.Scan.Mode = 1;
  gRadioData.Signal.Scan.PriorityMode = 3;
  for (int language : {1, 2}) {
    UseLanguage(language);
    const std::string suffix = language == 1 ? "_en" : "_zh";
    FrmOption options;
    ExpectWholeCaptionsAndSave(options, "frm_option" + suffix);
    FrmAlert alert;
    ExpectWholeCaptionsAndSave(alert, "frm_alert" + suffix);
    FrmScan scan;
    ExpectWholeCaptionsAndSave(scan, "frm_scan" + suffix);
  }
}

}  // namespace
}  // namespace tq::test
