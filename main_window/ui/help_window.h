#pragma once
// The program's help: a window of its own that reads a compiled help file (.chm) and shows
// its pages, with the file's table of contents beside them. It answers the help requests
// of the UI seam (the Help menu and F1 on a menu item).
#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <memory>
#include <string>

class QListWidget;
class QSplitter;
struct chmFile;

namespace tq {

// One open compiled help file.
class ChmFile {
 public:
  ChmFile() = default;
  ~ChmFile();
  ChmFile(const ChmFile&) = delete;
  ChmFile& operator=(const ChmFile&) = delete;

  bool Open(const std::string& rPath);
  bool IsOpen() const { return mHandle != nullptr; }
  // The bytes of a page or picture inside the file ("/index.html"); empty when missing or cut
  // short. Pages read as text through HelpText (help_contents.h).
  QByteArray Read(const QString& rPath) const;

 private:
  ::chmFile* mHandle = nullptr;
};

// A text browser whose pages and pictures come from a compiled help file. A page opened at a
// place ("file.html#place", a heading) shows that heading at the top, with the space above it
// that a heading has at the top of a page (as far as the page reaches), and keeps it there
// while the page is laid out again (the window placed or narrowed, its scroll bar come or
// gone) until the user scrolls or clicks.
class ChmBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit ChmBrowser(QWidget* rParent = nullptr);
  void SetFile(const ChmFile* rFile) { mFile = rFile; }
  QVariant loadResource(int rType, const QUrl& rUrl) override;
  // The place of the page opened, whose heading the page shows at the top: its distance from
  // the page's top; -1 when the page was opened at no place or does not have it.
  int PlaceTop() const;

 protected:
  void showEvent(QShowEvent* rEvent) override;
  void resizeEvent(QResizeEvent* rEvent) override;
  void keyPressEvent(QKeyEvent* rEvent) override;
  void mousePressEvent(QMouseEvent* rEvent) override;

 private:
  void ShowPlaceAtTop();

  const ChmFile* mFile = nullptr;
  QString mPlace;     // the place the page was opened at
  bool mHeld = false;  // it is kept at the top, until the user scrolls
};

// The help window is a window of its own (no parent widget), and for the window system a
// window of the window it serves: of the dialog F1 was pressed in, else of its owner (the
// main window). The window manager keeps it above that window whatever is clicked, and it
// closes when that window closes. It opens beside that window without covering its title bar
// or its buttons. Over a dialog it never takes the focus: it becomes the active window only
// when the user clicks it, so that the keys stay with the dialog and go back to the window
// that opened it. Opened from the main window, it takes the focus. A dialog opened later stays
// above it and does not block it (a message box does, until answered).
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* rOwner = nullptr);

  // The least width and height (frame included) the window is narrowed to, to fit beside the
  // window it serves.
  static constexpr int kNarrowest = 360;
  static constexpr int kLowest = 300;

  // Opens the file on the page of the topic (0: the default page). False, with a message,
  // when the file cannot be read or does not show whole (HelpFileReads).
  bool ShowTopic(const std::string& rFile, int rTopic);

  // The page of a topic number in the open file ("file.html#new"); the default page for 0
  // and for a number the file does not name.
  QString PageOfTopic(int rTopic) const;
  QString CurrentPage() const;
  ChmBrowser* Browser() const { return mBrowser; }
  QListWidget* Contents() const { return mContents; }
  // The window it serves.
  QWidget* Served() const { return mServed; }

  // Shows the window for the window that asks: the modal dialog on top (not a message box),
  // without the focus, else the owner, with the focus. A window not shown yet, or shown for
  // another window, opens beside that window within the screen's free area: see PlaceBeside.
  // Escape closes it.
  void Present();

 protected:
  bool event(QEvent* rEvent) override;
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override;
  void keyPressEvent(QKeyEvent* rEvent) override;

 private:
  // The modal dialog on top that is not a message box, else the owner.
  QWidget* WindowAsking() const;
  // Makes rWindow the window it serves and its transient parent.
  void Serve(QWidget* rWindow);
  // Lets the modal dialog on top, opened after the window it serves, not block it.
  void StayUsable();
  void PlaceBeside(QWidget* rAnchor);
  void MarkShownPage(const QString& rShown);
  void LoadContents();
  void FitContents(int rWidth);
  void LoadTopicMap();

  std::unique_ptr<ChmFile> mFile;
  std::string mFileName;
  QMap<int, QString> mTopics;
  ChmBrowser* mBrowser = nullptr;
  QListWidget* mContents = nullptr;
  QSplitter* mSplitter = nullptr;
  int mContentsWidth = 180;  // as wide as its longest title
  QPointer<QWidget> mOwner;
  QPointer<QWidget> mServed;        // the window it serves: its transient parent for the window manager
  QPointer<QWidget> mPlacedBeside;  // the window it was placed beside
};

// Makes the help window, owned by rOwner (it goes when rOwner goes), answer the UI seam's
// help requests, unless a handler for them is installed already (a test's script).
void InstallHelpWindow(QWidget* rOwner);
// The help window opened so far, if any.
HelpWindow* OpenHelpWindow();

}  // namespace tq
