#pragma once
// The start-up sequence. Main runs before any window exists: it has a file size limit fail a
// write rather than end the program (before anything is written), adapts the process to the
// user's locale, picks the language, reads and updates the settings files, checks the
// configured serial port, builds the default radio data and the built-in texts, shows the
// splash window (through the caller's callback) and reads the feature flags.
#include <functional>

namespace tq {

// rShowSplash is called at the point where the splash window appears (it must not block);
// it may be empty (tests, tools).
void Main(const std::function<void()>& rShowSplash = {});

}  // namespace tq
