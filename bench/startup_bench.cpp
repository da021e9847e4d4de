// Start-up: the program's process from exec to its main window painted and idle (the splash
// window left out), beside a Qt Widgets hello-world with a menu bar started the same way in
// the same run, and their ratio; how often start-up opens the language file; the options
// dialog from construction to its first paint, and how often that opens the language file.
// Both programs are the probes built beside tq_bench (bench/probes/); they run in turn,
// several times, and each figure is the median.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_registry.h"

extern char** environ;

namespace tq::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 11;

struct ProbeRun {
  double idleMs = -1;                    // exec to the "idle" line
  std::vector<std::string> lines;        // everything the probe printed
};

// Starts the probe and times it from just before exec to its first line; reads the rest
// until it ends.
ProbeRun RunProbe(const std::vector<std::string>& rArgs) {
  ProbeRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // Qt's notes
  std::vector<char*> argv;
  for (const std::string& arg : rArgs) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  auto start = std::chrono::steady_clock::now();
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  std::string text;
  char buffer[4096];
  bool first = true;
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, size_t(n));
    if (first && text.find('\n') != std::string::npos) {
      run.idleMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      first = false;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.lines.empty() ||
      run.lines[0].rfind("idle", 0) != 0)
    run.idleMs = -1;
  return run;
}

double Median(std::vector<double> rValues) {
  if (rValues.empty()) return -1;
  std::sort(rValues.begin(), rValues.end());
  return rValues[rValues.size() / 2];
}

// A copy of the program folder (everything but the executables), its files dated a day back
// as on a user's machine, where they were installed long before the program starts (the
// build copies them anew, and a file changed a moment ago is read again at each lookup).
std::string CopyProgramFolder() {
  const fs::path from(TQ_PROGRAM_DIR);
  const fs::path to = fs::path(ScratchFolder()) / "program";
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (entry.is_regular_file()) {
      if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
      fs::last_write_time(target, fs::file_time_type::clock::now() - std::chrono::hours(24));
    }
  }
  return to.string();
}

struct StartupFigures {
  double program = -1, hello = -1, ratio = -1, opens = -1, optionsMs = -1, optionsOpens = -1;
};

StartupFigures Measure() {
  StartupFigures figures;
  const std::string bin = QCoreApplication::applicationDirPath().toStdString();
  const std::string folder = CopyProgramFolder();
  std::vector<double> program, hello, options, opens, optionsOpens;
  for (int run = 0; run <= kRuns; ++run) {  // run 0 warms the disk cache and is not counted
    ProbeRun h = RunProbe({bin + "/tq_hello_probe"});
    ProbeRun p = RunProbe({bin + "/tq_startup_probe", folder});
    if (h.idleMs < 0 || p.idleMs < 0 || p.lines.size() < 2) return figures;
    size_t count = 0;
    double ms = -1;
    size_t optionCount = 0;
    if (std::sscanf(p.lines[0].c_str(), "idle %zu", &count) != 1 ||
        std::sscanf(p.lines[1].c_str(), "options %lf %zu", &ms, &optionCount) != 2)
      return figures;  // a message box or no paint
    if (run == 0) continue;
    hello.push_back(h.idleMs);
    program.push_back(p.idleMs);
    opens.push_back(double(count));
    options.push_back(ms);
    optionsOpens.push_back(double(optionCount));
  }
  figures.program = Median(program);
  figures.hello = Median(hello);
  figures.ratio = figures.program / figures.hello;
  figures.opens = *std::max_element(opens.begin(), opens.end());
  figures.optionsMs = Median(options);
  figures.optionsOpens = *std::max_element(optionsOpens.begin(), optionsOpens.end());
  return figures;
}

const StartupFigures& Startup() {
  static const StartupFigures figures = Measure();
  return figures;
}

}  // namespace
}  // namespace tq::bench

TQ_BENCH_FIGURE(startup_to_idle_ms, "ms") { return tq::bench::Startup().program; }
TQ_BENCH_FIGURE(startup_hello_world_ms, "ms") { return tq::bench::Startup().hello; }
TQ_BENCH_FIGURE(startup_ratio, "") { return tq::bench::Startup().ratio; }
TQ_BENCH_FIGURE(language_file_opens_startup, "") { return tq::bench::Startup().opens; }
TQ_BENCH_FIGURE(options_dialog_open_ms, "ms") { return tq::bench::Startup().optionsMs; }
TQ_BENCH_FIGURE(language_file_opens_options_dialog, "") { return tq::bench::Startup().optionsOpens; }
