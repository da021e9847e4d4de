#pragma once
// Timers as the link and the splash window use them: an interval, an enabled switch and a
// tick callback. The program makes them on QTimer (platform/ui); unit tests make them on a
// manual clock that only moves when the test advances it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tq {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int rMilliseconds) = 0;
  virtual int Interval() const = 0;
  // Enabling (again) starts a full interval from now; disabling stops it.
  virtual void SetEnabled(bool rEnabled) = 0;
  virtual bool Enabled() const = 0;
  void SetCallback(std::function<void()> rTick) { mTick = std::move(rTick); }

 protected:
  void Fire() {
    // The handler may destroy this timer (a window closing itself from its tick), so it
    // runs from a copy that outlives the timer.
    if (!mTick) return;
    std::function<void()> tick = mTick;
    tick();
  }

 private:
  std::function<void()> mTick;
};

// Makes timers of the kind installed for this run (QTimer in the program).
using TimerFactory = std::function<std::unique_ptr<Timer>()>;
void SetTimerFactory(TimerFactory rFactory);
std::unique_ptr<Timer> MakeTimer();

// A clock for tests: its timers fire only inside Advance, in time order.
class ManualClock {
 public:
  ManualClock();
  ~ManualClock();
  int64_t Now() const { return mNow; }
  void Advance(int64_t rMilliseconds);
  std::unique_ptr<Timer> MakeTimer();

 private:
  class ManualTimer;
  friend class ManualTimer;
  int64_t mNow = 0;
  std::vector<ManualTimer*> mTimers;
};

}  // namespace tq
