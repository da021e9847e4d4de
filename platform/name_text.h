#pragma once
// Names as the system holds them, bytes, and as the program's windows hold them, UTF-8 text (Qt
// among them). A name that is not UTF-8 (one in another code page, as unzip leaves the names of
// an archive made on another system) would be shown and used altered, its bytes replaced: so
// it is never shown or used as text, and where one is chosen, it is refused, naming it by its
// bytes.
#include <functional>
#include <string>
#include <string_view>

namespace tq {

// Whether rName is UTF-8 text, taken as strictly as Qt decodes a file name (no overlong form,
// no surrogate, nothing beyond U+10FFFF): a name Qt holds unchanged.
bool IsUtf8Text(std::string_view rName);

// rName as a message can show it whole: each name between two "/" that is not UTF-8 text with its
// bytes beyond ASCII written "\xHH", the rest as it stands.
std::string ShownName(std::string_view rName);

// The reason given for a name that is not UTF-8 text: "<name>: not a name in UTF-8".
inline constexpr const char* kNotUtf8NameReason = "not a name in UTF-8";

// The message that refuses the file rPath, chosen in a file dialog, whose name is not UTF-8 text
// and so was shown there altered: naming it (ShownName), in the words the program installs (the
// chosen language); in plain English words while none are installed.
std::string NameNotTextRefusal(const std::string& rPath);
// Installs the words of that message (rShownName: the name as ShownName gives it); returns the
// ones it replaces.
using NameNotTextWords = std::function<std::string(const std::string& rShownName)>;
NameNotTextWords SetNameNotTextWords(NameNotTextWords rWords);

}  // namespace tq
