// Full Program Write and Program Read of a radio with all 750 channels, over a pseudo-terminal
// with the radio emulator pacing every byte at 9600 baud. The ratios set the elapsed time
// against the time the bytes that crossed the line (echo and answers) need on the wire.
#include <chrono>

#include "bench/bench_registry.h"
#include "core/data_file.h"
#include "core/view_hooks.h"
#include "link/pty_link.h"
#include "platform/ui_seam.h"
#include "support/data_model_reset.h"

namespace {

struct Measure {
  double seconds = 0;
  double ratio = 0;
};

struct LinkFigures {
  Measure read, write;
};

// Runs one exchange and measures it against the wire time of the bytes the radio sent.
Measure Run(tq::test::PtyLink& rLink, void (*rCommand)()) {
  int64_t before;
  {
    std::lock_guard<std::mutex> guard(rLink.radio.lock);
    before = rLink.radio.stats.bytesSent;
  }
  const auto start = std::chrono::steady_clock::now();
  rCommand();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int64_t bytes;
  {
    std::lock_guard<std::mutex> guard(rLink.radio.lock);
    bytes = rLink.radio.stats.bytesSent - before;
  }
  const double wireSeconds = double(bytes) * 10.0 / 9600.0;
  return {seconds, wireSeconds > 0 ? seconds / wireSeconds : 0};
}

const LinkFigures& Figures() {
  static LinkFigures figures = [] {
    using namespace tq;
    test::ResetDataModelBasics();
    SetViewHooks({});
    UiHandler answers;  // every question answered OK, every message acknowledged
    answers.message = [](const MessageRequest&) { return int(kAnswerOk); };
    SetUiHandler(answers);

    LinkFigures result;
    test::PtyLink link;
    {
      std::lock_guard<std::mutex> guard(link.radio.lock);
      link.radio.pacing = true;
    }
    test::FillLinkFixture(true);
    result.write = Run(link, [] { ProgramWrite(); });
    NewRadioData();
    CopyDataToImage();
    result.read = Run(link, [] { ProgramRead(); });
    return result;
  }();
  return figures;
}

}  // namespace

TQ_BENCH_FIGURE(link_read_full_s, "s") { return Figures().read.seconds; }
TQ_BENCH_FIGURE(link_write_full_s, "s") { return Figures().write.seconds; }
TQ_BENCH_FIGURE(link_read_full_ratio, "") { return Figures().read.ratio; }
TQ_BENCH_FIGURE(link_write_full_ratio, "") { return Figures().write.ratio; }
