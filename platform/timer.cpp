/*
 * Holds the installed timer factory and the test clock; ManualTimers register with their clock,
 * and Advance fires them one at a time in due order.
 */
#include "platform/timer.h"

#include <algorithm>
#include <limits>

namespace tq {
namespace {
TimerFactory gFactory;
}

void SetTimerFactory(TimerFactory rFactory) { gFactory = std::move(rFactory); }

std::unique_ptr<Timer> MakeTimer() { return gFactory ? gFactory() : nullptr; }

class ManualClock::ManualTimer : public Timer {
 public:
  explicit ManualTimer(ManualClock* rClock) : mClock(rClock) { mClock->mTimers.push_back(this); }
  ~ManualTimer() override {
    // The clock nulls mClock when it dies first, so a later destruction skips its freed list.
    if (mClock) std::erase(mClock->mTimers, this);
  }
  void SetInterval(int rMs) override {
    mInterval = rMs;
    if (mEnabled) mDue = mClock->mNow + mInterval;
  }
  int Interval() const override { return mInterval; }
  void SetEnabled(bool rEnabled) override {
    mEnabled = rEnabled;
    if (rEnabled) mDue = mClock->mNow + mInterval;
  }
  bool Enabled() const override { return mEnabled; }
  void Tick() {
    // Reschedules before firing, so a handler that disables or re-times the timer keeps its
    // change.
    mDue = mClock->mNow + mInterval;
    Fire();
  }

  ManualClock* mClock;
  int mInterval = 0;
  bool mEnabled = false;
  int64_t mDue = 0;
};

ManualClock::ManualClock() = default;

ManualClock::~ManualClock() {
  for (ManualTimer* t : mTimers) t->mClock = nullptr;
}

std::unique_ptr<Timer> ManualClock::MakeTimer() { return std::make_unique<ManualTimer>(this); }

void ManualClock::Advance(int64_t rMilliseconds) {
  const int64_t end = mNow + rMilliseconds;
  for (;;) {
    ManualTimer* next = nullptr;
    // Rescanned after every tick, which may re-time timers; zero intervals never fire. E.g.
    // interval 100, Advance(250) ticks at 100 and 200, leaving Now 250.
    for (ManualTimer* t : mTimers)
      if (t->mEnabled && t->mInterval > 0 && t->mDue <= end && (!next || t->mDue < next->mDue))
        next = t;
    if (!next) break;
    mNow = next->mDue;
    next->Tick();
  }
  mNow = end;
}

}  // namespace tq
