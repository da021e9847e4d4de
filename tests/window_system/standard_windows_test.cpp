// The standard windows (Qt's message box and file dialog) in the language chosen in the
// program, whatever the system's locale (this run's, see main.cpp), as the window manager
// shows them: the model-mismatch message keeps its whole title in its title bar, and the file
// dialog lists sizes, kinds and dates in the chosen language.
#include <QFileDialog>
#include <QFileInfo>
#include <QTreeView>
#include <filesystem>
#include <map>

#include "core/lang_texts.h"
#include "link/identification.h"
#include "on_screen_fixture.h"

namespace tq::test {
namespace {

class StandardWindowsOnScreen : public OnScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    if (GetParam() == 2) ChooseLanguage(2);
  }
  bool Chinese() const { return GetParam() == 2; }
  QString Shot(const char* rWhat) const { return QString(rWhat) + (Chinese() ? "_chinese" : "_english"); }

  // The width of the title text that the window manager writes in rWindow's title bar. The
  // title bar (openbox's) is the part of the frame that holds the most parts (icon, text,
  // buttons), and its text lies in its largest part; the text is what differs from the
  // background of its row there.
  int TitleTextWidth(QWidget* rWindow) {
    std::vector<uint32_t> parts = mX.ChildrenOf(FrameOf(rWindow));
    const auto bar = std::max_element(parts.begin(), parts.end(), [&](uint32_t rA, uint32_t rB) {
      return mX.ChildrenOf(rA).size() < mX.ChildrenOf(rB).size();
    });
    if (bar == parts.end()) return 0;
    parts = mX.ChildrenOf(*bar);
    auto area = [&](uint32_t rPart) { return qint64(mX.RectOf(rPart).width()) * mX.RectOf(rPart).height(); };
    const auto text = std::max_element(parts.begin(), parts.end(), [&](uint32_t rA, uint32_t rB) { return area(rA) < area(rB); });
    if (text == parts.end()) return 0;
    const QImage label = mX.Grab(mX.RectOf(*text));
    int first = label.width(), last = -1;
    for (int y = 0; y < label.height(); ++y) {
      const QRgb background = label.pixel(0, y);
      for (int x = 0; x < label.width(); ++x) {
        const QRgb p = label.pixel(x, y);
        const int difference = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                               std::abs(qBlue(p) - qBlue(background));
        if (difference > 60) first = std::min(first, x), last = std::max(last, x);
      }
    }
    return last < first ? 0 : last - first + 1;
  }
};

// A radio of another model: the message says so in the chosen language, in a box whose title
// bar shows the program's name whole, as it shows in a window wide enough for it.
TEST_P(StandardWindowsOnScreen, TheModelMismatchMessageShowsItsWholeTitle) {
  QWidget wide;
  wide.setWindowTitle(kAppTitle);
  wide.resize(600, 80);
  wide.show();
  ASSERT_TRUE(WaitFor([&] { return Framed(&wide) && ShownAsDrawn(&wide) > 0.99 && TitleTextWidth(&wide) > 0; }));
  const int whole = TitleTextWidth(&wide);

  gProductName = "TQ_999X";
  UiScript ui;
  ui.ExpectMessageShown(LangPick(gMsgModelWrong));
  int shown = 0;
  AnswerNextBoxWithEnter([&](QMessageBox* rBox) {
    EXPECT_EQ(rBox->windowTitle().toStdString(), kAppTitle);
    shown = TitleTextWidth(rBox);
    SaveScreen(Shot("model_mismatch_message"));
  });
  EXPECT_FALSE(CheckRadioModel());
  ASSERT_TRUE(BoxAnswered());
  EXPECT_NEAR(shown, whole, 2) << "the title bar cuts the title";
}

// The file dialog, in a folder with a file of 364 bytes and a folder: Qt's own texts and the
// list's columns (size, kind told from the name, date) read in the chosen language, not in the
// system's.
TEST_P(StandardWindowsOnScreen, TheFileDialogListsSizesKindsAndDatesInTheChosenLanguage) {
  TempDir folder;
  std::vector<uint8_t> bytes(364);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 37);  // no text: the kind comes from the name
  WriteBytes(folder.File("radio.dat"), bytes);
  std::filesystem::create_directory(folder.File("saved"));
  std::map<std::string, QStringList> rows;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* view = dialog->findChild<QTreeView*>("treeView");
    auto listed = [&] {
      if (!view || !view->isVisible() || !view->model()) return false;
      rows.clear();
      const QModelIndex root = view->rootIndex();
      for (int row = 0; row < view->model()->rowCount(root); ++row) {
        QStringList columns;
        for (int column = 1; column < 4; ++column) columns << view->model()->index(row, column, root).data().toString();
        rows[view->model()->index(row, 0, root).data().toString().toStdString()] = columns;
      }
      return rows.size() == 2 && !rows["radio.dat"].value(1).isEmpty();
    };
    EXPECT_TRUE(WaitFor([&] { return Framed(dialog); })) << "the file dialog was not shown";
    EXPECT_TRUE(MakeActive(dialog)) << "the file dialog did not become the active window";
    EXPECT_TRUE(WaitFor([&] { return listed() && ShownAsDrawn(dialog) > 0.99; }));
    SaveScreen(Shot("file_dialog"));
    dialog->reject();
  });
  FileDialogRequest request;
  request.initialPath = folder.Path();
  request.filter = "Data File (*.dat)";
  EXPECT_FALSE(AskFileName(request));

  const QLocale chosen = ChosenLocale(Chinese() ? "zh_CN" : "");
  const QString date = chosen.toString(QFileInfo(QString::fromStdString(folder.File("radio.dat"))).lastModified(),
                                       QLocale::ShortFormat);
  const QStringList file{Chinese() ? "364 字节" : "364 bytes", Chinese() ? "DAT 文件" : "DAT File", date};
  ASSERT_EQ(rows.count("radio.dat"), 1u);
  EXPECT_EQ(rows["radio.dat"].join(" | ").toStdString(), file.join(" | ").toStdString());
  ASSERT_EQ(rows.count("saved"), 1u);
  EXPECT_EQ(rows["saved"].value(1).toStdString(), Chinese() ? "文件夹" : "Folder");
}

INSTANTIATE_TEST_SUITE_P(Languages, StandardWindowsOnScreen, ::testing::Values(1, 2),
                         [](const auto& rInfo) { return rInfo.param == 1 ? "English" : "Chinese"; });

}  // namespace
}  // namespace tq::test
