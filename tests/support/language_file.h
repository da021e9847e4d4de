#pragma once
// A line of the program folder's language file, read straight from the file rather than through
// the program's reader of texts, so that a test compares what the user is shown with the file's
// own words, not with the function that builds the message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/program_folder.h"

namespace tq::test {

// The text of rKey in the section rSection of the language file rFile (in the program folder's
// language folder), each "%1" in it replaced by rMark. Fails the test where the file has no such
// line.
inline std::string LanguageFileLine(const std::string& rSection, const std::string& rKey, const std::string& rMark = "",
                                    const std::string& rFile = "english.ini") {
  std::ifstream file(ProgramFile("\\language\\" + rFile));
  std::string line, section;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[")) {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    if (section != rSection || !line.starts_with(rKey + "=")) continue;
    std::string text = line.substr(rKey.size() + 1);
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + rMark.size()))
      text.replace(at, 2, rMark);
    return text;
  }
  ADD_FAILURE() << rFile << " has no line " << rKey << " in [" << rSection << "]";
  return "";
}

// The message that the init data rData were not read, as the user sees it: the language file's
// line, then on a line of its own the reason (the line rReasonKey, naming rReasonPath).
inline std::string InitNotReadText(const std::string& rData, const std::string& rReasonKey,
                                   const std::string& rReasonPath) {
  return LanguageFileLine("MSG", "9297", rData) + "\r\n" + LanguageFileLine("MSG", rReasonKey, rReasonPath);
}

// The message that the init data rData were read beside a stopped save's traces, as the user sees it.
inline std::string InitMayMixText(const std::string& rData) { return LanguageFileLine("MSG", "9298", rData); }

}  // namespace tq::test
