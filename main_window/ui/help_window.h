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

// A text browser whose pages and pictures come from a compiled help file.
class ChmBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit ChmBrowser(QWidget* rParent = nullptr) : QTextBrowser(rParent) {}
  void SetFile(const ChmFile* rFile) { mFile = rFile; }
  QVariant loadResource(int rType, const QUrl& rUrl) override;

 private:
  const ChmFile* mFile = nullptr;
};

// The help window is a window of its own (no parent widget). It stays usable and in sight
// while a modal dialog runs: it is kept the transient child of the modal dialog on top (else
// of its owner), which the modal dialog does not block, as it does not block its own message
// boxes. It serves that window: it goes above it again whenever the window becomes the active
// one (a click on it, a message over it closed), since window managers raise a dialog with
// its own family and leave a transient child of a modal dialog below it; and when that window
// goes (a message box closed), it serves the window on top again.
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

  // Shows the window in front, above the modal dialog on top if one runs. A window not shown
  // yet, or shown beside another window, opens beside that dialog (or the owner), wholly
  // within the screen's free area: see PlaceBeside. Escape closes it.
  void Present();

 protected:
  bool event(QEvent* rEvent) override;
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override;
  void keyPressEvent(QKeyEvent* rEvent) override;

 private:
  // Makes the modal dialog on top, else the owner, this window's transient parent and the
  // window it serves; returns it.
  QWidget* FollowTopWindow();
  // Serves the window on top again and goes above it, without taking the focus.
  void KeepAbove();
  void PlaceBeside(QWidget* rAnchor);
  void MarkShownPage(const QString& rShown);
  void LoadContents();
  void LoadTopicMap();

  std::unique_ptr<ChmFile> mFile;
  std::string mFileName;
  QMap<int, QString> mTopics;
  ChmBrowser* mBrowser = nullptr;
  QListWidget* mContents = nullptr;
  QSplitter* mSplitter = nullptr;
  QPointer<QWidget> mOwner;
  QPointer<QWidget> mServed;       // the window it is the transient child of
  QPointer<QWidget> mPlacedBeside;  // the window it was placed beside
};

// Makes the help window, owned by rOwner (it goes when rOwner goes), answer the UI seam's
// help requests, unless a handler for them is installed already (a test's script).
void InstallHelpWindow(QWidget* rOwner);
// The help window opened so far, if any.
HelpWindow* OpenHelpWindow();

}  // namespace tq
