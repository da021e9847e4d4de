#pragma once
// Answers every message with OK and keeps its text, for tests that look at what was said
// rather than script it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {

class MessageLog {
 public:
  MessageLog() {
    UiHandler handler;
    handler.message = [this](const MessageRequest& rRequest) {
      texts.push_back(rRequest.text);
      return int(kAnswerOk);
    };
    mPrevious = SetUiHandler(handler);
  }
  ~MessageLog() { SetUiHandler(mPrevious); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  // A message said that the files an open opened may be from two saves.
  bool SaidTheFilesMayMix() const {
    const std::string mayMix = GetLangSectionText("MSG", "9207");
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& rText) { return rText.find(mayMix) != std::string::npos; });
  }

  std::vector<std::string> texts;

 private:
  UiHandler mPrevious;
};

}  // namespace tq
