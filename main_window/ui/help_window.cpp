#include "main_window/ui/help_window.h"

#include <chm_lib.h>
#include <unistd.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "core/file_messages.h"
#include "main_window/ui/help_contents.h"
#include "platform/file_io.h"
#include "platform/ui/place_beside.h"
#include "platform/ui/screen_areas.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

QPointer<HelpWindow> gHelpWindow;
QPointer<QWidget> gHelpOwner;

constexpr const char* kScheme = "chm";

// The page of a source ("file.html#open").
QString PageOf(const QUrl& rSource) {
  QString page = rSource.path().mid(1);
  if (rSource.hasFragment()) page += "#" + rSource.fragment();
  return page;
}

QString NormalPath(QString rPath) {
  if (!rPath.startsWith('/')) rPath.prepend('/');
  return rPath;
}

}  // namespace

// --- ChmFile ------------------------------------------------------------------------------

ChmFile::~ChmFile() {
  if (mHandle) chm_close(mHandle);
}

bool ChmFile::Open(const std::string& rPath) {
  if (mHandle) chm_close(mHandle);
  mHandle = nullptr;
  // The library opens the file by its name and would wait on a FIFO or device swapped in
  // there. It is handed the file this open found regular, by the name of its descriptor,
  // which reopens that very file at once.
  std::string error;
  const int fd = OpenRegularFile(rPath, error);
  if (fd < 0) return false;
  mHandle = chm_open(("/proc/self/fd/" + std::to_string(fd)).c_str());
  ::close(fd);  // the library keeps a descriptor of its own
  return mHandle != nullptr;
}

QByteArray ChmFile::Read(const QString& rPath) const {
  if (!mHandle) return {};
  chmUnitInfo unit;
  if (chm_resolve_object(mHandle, NormalPath(rPath).toUtf8().constData(), &unit) !=
      CHM_RESOLVE_SUCCESS)
    return {};
  if (unit.length > 16 * 1024 * 1024) return {};  // no page of ours is anywhere near this
  QByteArray bytes(qsizetype(unit.length), '\0');
  LONGINT64 got = chm_retrieve_object(mHandle, &unit, reinterpret_cast<unsigned char*>(bytes.data()),
                                      0, LONGINT64(unit.length));
  // Fewer bytes than the file's own index names: the file is cut short there.
  if (got != LONGINT64(unit.length)) return {};
  return bytes;
}

// --- ChmBrowser ---------------------------------------------------------------------------

ChmBrowser::ChmBrowser(QWidget* rParent) : QTextBrowser(rParent) {
  connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& rSource) {
    mPlace = rSource.fragment();
    mHeld = !mPlace.isEmpty();
    ShowPlaceAtTop();
  });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { mHeld = false; });
}

int ChmBrowser::PlaceTop() const {
  if (mPlace.isEmpty()) return -1;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
    for (auto part = block.begin(); !part.atEnd(); ++part)
      if (part.fragment().charFormat().anchorNames().contains(mPlace)) {
        const QRectF box = document()->documentLayout()->blockBoundingRect(block);
        return std::max(0, qRound(box.top() - block.blockFormat().topMargin()));
      }
  return -1;
}

void ChmBrowser::ShowPlaceAtTop() {
  if (!mHeld || !isVisible()) return;
  if (const int top = PlaceTop(); top >= 0) verticalScrollBar()->setValue(top);
}

void ChmBrowser::showEvent(QShowEvent* rEvent) {
  QTextBrowser::showEvent(rEvent);
  ShowPlaceAtTop();
}

void ChmBrowser::resizeEvent(QResizeEvent* rEvent) {
  QTextBrowser::resizeEvent(rEvent);  // lays the page out anew
  ShowPlaceAtTop();
}

void ChmBrowser::keyPressEvent(QKeyEvent* rEvent) {
  mHeld = false;
  QTextBrowser::keyPressEvent(rEvent);
}

void ChmBrowser::mousePressEvent(QMouseEvent* rEvent) {
  mHeld = false;
  QTextBrowser::mousePressEvent(rEvent);
}

QVariant ChmBrowser::loadResource(int rType, const QUrl& rUrl) {
  if (!mFile || (rUrl.scheme() != kScheme && !rUrl.scheme().isEmpty()))
    return QVariant();  // nothing outside the help file is loaded
  QByteArray bytes = mFile->Read(rUrl.path());
  if (bytes.isEmpty()) return QVariant();
  if (rType == QTextDocument::HtmlResource || rType == QTextDocument::StyleSheetResource) {
    const QString text = HelpText(bytes);  // damaged bytes are never shown as a page
    return text.isNull() ? QVariant() : QVariant(text);
  }
  return bytes;
}

// --- HelpWindow ---------------------------------------------------------------------------

// A window of dialog type, which window managers keep above the window it is transient for.
// Over a dialog it is shown without the focus, which the window manager then leaves where it is.
HelpWindow::HelpWindow(QWidget* rOwner)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      mOwner(rOwner) {
  setObjectName("HelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window alone
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(760, 540);
  mSplitter = new QSplitter(this);
  mContents = new QListWidget(mSplitter);
  mContents->setObjectName("HelpContents");
  mBrowser = new ChmBrowser(mSplitter);
  mBrowser->setObjectName("HelpBrowser");
  mBrowser->setOpenExternalLinks(false);
  mBrowser->setOpenLinks(true);
  mSplitter->setStretchFactor(1, 3);
  mSplitter->setSizes({180, 580});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(mSplitter);
  connect(mContents, &QListWidget::itemClicked, this, [this](QListWidgetItem* rItem) {
    mBrowser->setSource(QUrl(QString(kScheme) + ":/" + rItem->data(Qt::UserRole).toString()));
  });
  // The browser tells the new source before source() returns it.
  connect(mBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& rSource) {
    setWindowTitle(mBrowser->documentTitle());
    MarkShownPage(PageOf(rSource));
  });
}

QWidget* HelpWindow::WindowAsking() const {
  // A message box is answered, not helped: the window asking is the one under it.
  QWidget* modal = QApplication::activeModalWidget();
  while (qobject_cast<QMessageBox*>(modal)) modal = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
  QWidget* asking = modal && modal != this ? modal->window() : (mOwner ? mOwner->window() : nullptr);
  return asking && asking->windowHandle() ? asking : nullptr;
}

// The window system learns a window's transient parent when the window is mapped: shown for
// another window, the window is hidden first and shown again by Present.
void HelpWindow::Serve(QWidget* rWindow) {
  if (!windowHandle()) winId();
  if (rWindow != mServed) {
    if (mServed) mServed->removeEventFilter(this);
    if (isVisible()) hide();
    mServed = rWindow;
    if (rWindow) rWindow->installEventFilter(this);
  }
  windowHandle()->setTransientParent(rWindow ? rWindow->windowHandle() : nullptr);
}

// A modal dialog opened after the window it serves blocks the window. Once the dialog's own
// showing is done, Qt is told that dialog is the window's transient parent, which the dialog
// does not block; the window system is not told (the window is not mapped again), so the
// window manager keeps the window beneath that dialog, as a window of the one it serves.
// A message box keeps it blocked until the box is answered.
void HelpWindow::StayUsable() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == this || qobject_cast<QMessageBox*>(modal) || !modal->windowHandle() || !windowHandle())
    return;
  windowHandle()->setTransientParent(modal->windowHandle());
}

bool HelpWindow::event(QEvent* rEvent) {
  if (rEvent->type() == QEvent::WindowBlocked) QTimer::singleShot(0, this, [this] { StayUsable(); });
  return QWidget::event(rEvent);
}

// The window closes with the window it serves (closed by the program, not minimized).
bool HelpWindow::eventFilter(QObject* rWatched, QEvent* rEvent) {
  if (rWatched == mServed && rEvent->type() == QEvent::Hide && !rEvent->spontaneous()) close();
  return QWidget::eventFilter(rWatched, rEvent);
}

// The window opens beside the window it serves, within that screen's available area, clear of
// that window's title bar, its buttons, its menu bar and the box with the focus: see
// PlaceBeside in the platform helpers. A dialog may be moved toward the screen's edge to make
// room; the main window stays.
void HelpWindow::PlaceBeside(QWidget* rAnchor) {
  const QMargins frame = WindowFrameExtents(this);
  const QSize preferred = QSize(760, 540).grownBy(frame);
  QRect place;
  if (rAnchor && rAnchor->isVisible()) {
    const QMargins anchorFrame = WindowFrameExtents(rAnchor);
    const QRect served = rAnchor->geometry().marginsAdded(anchorFrame);
    QList<QRect> keepClear;
    auto seen = [](QWidget* rControl) {
      const QRect shown = rControl->visibleRegion().boundingRect();
      return QRect(rControl->mapToGlobal(shown.topLeft()), shown.size());
    };
    for (QAbstractButton* button : rAnchor->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->visibleRegion().isEmpty()) keepClear << seen(button);
    for (QMenuBar* menus : rAnchor->findChildren<QMenuBar*>())
      if (menus->isVisible() && !menus->visibleRegion().isEmpty()) keepClear << seen(menus);
    QWidget* focused = QApplication::focusWidget();
    if (focused && rAnchor->isAncestorOf(focused) && !focused->visibleRegion().isEmpty()) keepClear << seen(focused);
    const BesidePlace beside =
        tq::PlaceBeside(served, anchorFrame.top(), keepClear, preferred, QSize(kNarrowest, kLowest),
                        ScreenAreaOf(served), qobject_cast<QDialog*>(rAnchor) != nullptr);
    if (beside.served != served) rAnchor->setGeometry(beside.served.marginsRemoved(anchorFrame));
    place = beside.window;
    mPlacedBeside = rAnchor;
  } else {
    const QRect free = AvailableScreenAreas().first();
    place = QRect(QPoint(), preferred.boundedTo(free.size()));
    place.moveCenter(free.center());
    mPlacedBeside = nullptr;
  }
  const QSize least = minimumSizeHint().grownBy(frame);
  place.setSize(place.size().expandedTo(least));
  setGeometry(place.marginsRemoved(frame));
  FitContents(width());
}

void HelpWindow::Present() {
  QWidget* asking = WindowAsking();
  Serve(asking);
  if (!isVisible() || asking != mPlacedBeside) PlaceBeside(asking);
  // Asked for over a dialog, the help leaves the keys with the dialog; asked for from the main
  // window (its Help menu), nothing else waits for them: the help takes them, so that Escape
  // closes it at once.
  const bool takesKeys = !asking || asking == (mOwner ? mOwner->window() : nullptr);
  setAttribute(Qt::WA_ShowWithoutActivating, !takesKeys);
  show();
  raise();
  if (takesKeys) activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* rEvent) {
  if (rEvent->key() == Qt::Key_Escape && rEvent->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(rEvent);
}

// The contents entry of the page shown is the current one: the entry of the page and place
// itself, else that of its page; none when the contents do not list the page.
void HelpWindow::MarkShownPage(const QString& rShown) {
  const QString page = rShown.section('#', 0, 0);
  int row = -1;
  for (int i = 0; i < mContents->count(); ++i) {
    const QString entry = mContents->item(i)->data(Qt::UserRole).toString();
    if (entry == rShown) {
      row = i;
      break;
    }
    if (row < 0 && entry.section('#', 0, 0) == page) row = i;
  }
  if (row < 0) {
    mContents->setCurrentRow(-1);
    mContents->clearSelection();
    return;
  }
  mContents->setCurrentRow(row);
  mContents->scrollToItem(mContents->item(row));
}

bool HelpWindow::ShowTopic(const std::string& rFile, int rTopic) {
  if (rFile != mFileName || !mFile) {
    auto file = std::make_unique<ChmFile>();
    if (!file->Open(rFile) || !HelpFileReads(*file)) {
      MsgBox(HelpFileMessage(rFile), kMsgOkOnly | kMsgExclamation);
      return false;
    }
    mFile = std::move(file);
    mFileName = rFile;
    mBrowser->SetFile(mFile.get());
    mBrowser->clearHistory();
    LoadTopicMap();
    LoadContents();
  }
  mBrowser->setSource(QUrl(QString(kScheme) + ":/" + PageOfTopic(rTopic)));
  return true;
}

void HelpWindow::LoadTopicMap() {
  mTopics.clear();
  const QString text = HelpText(mFile->Read("/context.map"));
  for (const QString& line : text.split('\n')) {
    QStringList parts = line.simplified().split(' ');
    bool ok = false;
    int topic = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
    if (ok) mTopics.insert(topic, parts[1]);
  }
}

void HelpWindow::LoadContents() {
  mContents->clear();
  for (const HelpContentsEntry& entry : HelpContentsEntries(HelpText(mFile->Read("/toc.hhc")))) {
    auto* item = new QListWidgetItem(entry.title, mContents);
    item->setData(Qt::UserRole, entry.page);
  }
  // The contents list is as wide as its longest title, so that every title reads whole.
  mContentsWidth = std::max(180, mContents->sizeHintForColumn(0) + 2 * mContents->frameWidth() + 8);
  FitContents(std::max(mSplitter->width(), 760));
}

// The page keeps room to read: in a window narrowed so far that the contents list would leave
// less, the list is folded away (the user can drag it open).
void HelpWindow::FitContents(int rWidth) {
  if (rWidth - mContentsWidth < kNarrowest) mSplitter->setSizes({0, rWidth});
  else mSplitter->setSizes({mContentsWidth, rWidth - mContentsWidth});
}

QString HelpWindow::PageOfTopic(int rTopic) const {
  if (mTopics.contains(rTopic)) return mTopics.value(rTopic);
  return mTopics.value(0, "index.html");
}

QString HelpWindow::CurrentPage() const { return PageOf(mBrowser->source()); }

void InstallHelpWindow(QWidget* rOwner) {
  gHelpOwner = rOwner;
  UiHandler handler = SetUiHandler({});
  if (!handler.help) {
    handler.help = [](const HelpRequest& rRequest) {
      if (!gHelpWindow) {
        gHelpWindow = new HelpWindow(gHelpOwner);
        // The window has no parent widget: it goes with its owner.
        if (gHelpOwner) QObject::connect(gHelpOwner, &QObject::destroyed, [] { delete gHelpWindow.data(); });
      }
      if (gHelpWindow->ShowTopic(rRequest.file, rRequest.topic)) gHelpWindow->Present();
    };
  }
  SetUiHandler(std::move(handler));
}

HelpWindow* OpenHelpWindow() { return gHelpWindow; }

}  // namespace tq
