#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/test_env.h"
#include "x_screen.h"

namespace tq::test {
namespace {

using namespace std::chrono_literals;

// Starts rArgs[0] (looked up on PATH) with rEnvironment added to this process's, its output
// into rLog, ended by the system when the test process dies. rKeepOpen stays open in it.
pid_t Start(const std::vector<std::string>& rArgs, const std::vector<std::string>& rEnvironment,
            const std::string& rLog, int rKeepOpen = -1) {
  std::vector<char*> argv;
  for (const std::string& arg : rArgs) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + rArgs[0]);
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the test process died meanwhile
    const int log = open(rLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int none = open("/dev/null", O_RDONLY);
    dup2(none, 0);
    dup2(log, 1);
    dup2(log, 2);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != rKeepOpen) close(fd);
    for (const std::string& variable : rEnvironment) putenv(const_cast<char*>(variable.c_str()));
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The reason of a failed start, with what the program wrote.
std::runtime_error StartFailure(const std::string& rWhat, const std::string& rLog) {
  const std::vector<uint8_t> log = ReadBytes(rLog);
  return std::runtime_error(rWhat + " did not start:\n" + std::string(log.begin(), log.end()));
}

// Ends rPid: a polite request first, a kill when it does not go in time.
void Stop(pid_t rPid) {
  if (rPid <= 0) return;
  kill(rPid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(rPid, nullptr, WNOHANG) == rPid) return;
    std::this_thread::sleep_for(20ms);
  }
  kill(rPid, SIGKILL);
  waitpid(rPid, nullptr, 0);
}

}  // namespace

XSession::XSession(QSize rScreen, bool rFocusNewWindows) : mHome(std::make_unique<TempDir>()) {
  try {
    StartServer(rScreen);
    StartWindowManager(rFocusNewWindows);
  } catch (...) {
    Stop(mWindowManager);
    Stop(mServer);
    throw;
  }
}

XSession::~XSession() {
  Stop(mWindowManager);
  Stop(mServer);
}

// The server picks the first free display and writes its number to a pipe.
void XSession::StartServer(QSize rScreen) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the X server");
  const std::string screen =
      std::to_string(rScreen.width()) + "x" + std::to_string(rScreen.height()) + "x24";
  mServer = Start({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                  {}, mHome->File("xvfb.log"), pipeEnds[1]);
  close(pipeEnds[1]);
  std::string number;
  pollfd wait{pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, kNeverMs) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  if (number.empty()) throw StartFailure("the X server (Xvfb)", mHome->File("xvfb.log"));
  mDisplay = ":" + number;
}

// The window manager reads its settings from the home given here, which holds none but the
// one that keeps it from focusing a new window, where asked: else it runs as it comes. It is
// ready once it has announced itself on the screen.
void XSession::StartWindowManager(bool rFocusNewWindows) {
  if (!rFocusNewWindows) {
    std::filesystem::create_directories(mHome->File("config/openbox"));
    const std::string settings =
        "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
        "  <focus><focusNew>no</focusNew></focus>\n</openbox_config>\n";
    WriteBytes(mHome->File("config/openbox/rc.xml"), std::vector<uint8_t>(settings.begin(), settings.end()));
  }
  mWindowManager = Start({"openbox", "--sm-disable"},
                         {"DISPLAY=" + mDisplay, "HOME=" + mHome->Path(), "XDG_CONFIG_HOME=" + mHome->File("config"),
                          "XDG_CACHE_HOME=" + mHome->File("cache"), "XDG_DATA_HOME=" + mHome->File("data")},
                         mHome->File("openbox.log"));
  XScreen screen(mDisplay);
  for (int i = 0; i < kNeverMs / 20; ++i) {
    if (screen.WindowManagerRunning()) return;
    if (waitpid(mWindowManager, nullptr, WNOHANG) == mWindowManager) {
      mWindowManager = -1;
      break;
    }
    std::this_thread::sleep_for(20ms);
  }
  throw StartFailure("the window manager (openbox)", mHome->File("openbox.log"));
}

}  // namespace tq::test
