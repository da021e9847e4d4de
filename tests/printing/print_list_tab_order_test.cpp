// Tab in the selection dialog, in either language: down the column of sections, Channel
// Infomation at its head and Alert at its foot, then down the column of buttons to OK and
// Cancel side by side; never back to the sections once it has left them.
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "print_fixture.h"
#include "printing/ui/frm_print_list.h"
#include "support/screenshot.h"
#include "support/tab_cycle.h"

namespace tq::test {
namespace {

// Saves rDialog's picture with the Tab order drawn over it: each control framed and numbered,
// an arrow from each to the next.
void ShotOfTabOrder(QWidget* rDialog, const std::vector<QWidget*>& rOrder, const QString& rName) {
  QPixmap picture = rDialog->grab();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  auto rectOf = [&](QWidget* rControl) { return QRect(rControl->mapTo(rDialog, QPoint(0, 0)), rControl->size()); };
  painter.setPen(QPen(QColor(200, 0, 0), 2));
  for (size_t i = 0; i + 1 < rOrder.size(); ++i)
    painter.drawLine(rectOf(rOrder[i]).center(), rectOf(rOrder[i + 1]).center());
  for (size_t i = 0; i < rOrder.size(); ++i) {
    const QRect rect = rectOf(rOrder[i]);
    painter.setPen(QPen(QColor(0, 0, 200), 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect badge(rect.left() - 14, rect.top(), 14, 14);
    painter.fillRect(badge, QColor(0, 0, 200));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
  }
  painter.end();
  if (std::getenv("TQ_SCREENSHOT_DIR"))
    picture.save(QString::fromStdString(PicturePath((rName + ".png").toStdString())));
}

TEST_F(PrintTest, TabGoesDownTheSectionsThenDownTheButtons) {
  const std::vector<std::string> expected = {
      "Check1_0", "Check1_3",      "Check1_4",      "Check1_5",   "Check1_6", "Check1_7", "Check1_8",
      "Check1_9", "CommandSelAll", "CommandClrAll", "CommandSet", "Command1", "Command2"};
  for (int language : {1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    SetLanguage(language);
    FrmPrintList dialog;
    std::vector<QWidget*> cycle = TabCycle(&dialog);
    // The round read from the head of the sections, wherever the focus is when the dialog opens.
    auto head = std::find(cycle.begin(), cycle.end(), static_cast<QWidget*>(dialog.Check1[0]));
    ASSERT_NE(head, cycle.end());
    std::rotate(cycle.begin(), head, cycle.end());
    EXPECT_EQ(NamesOf(cycle), expected);
    ShotOfTabOrder(&dialog, cycle, language == 1 ? "print_list_tab_order_english" : "print_list_tab_order_chinese");
  }
}

}  // namespace
}  // namespace tq::test
