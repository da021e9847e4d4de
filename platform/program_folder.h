#pragma once
// The program's folder: where the executable lies, with the language files, init data,
// help files and pictures beside it. Paths inside it are written "\language\english.ini".
#include <string>

namespace tq {

std::string ProgramFolder();
void SetProgramFolder(const std::string& rFolder);  // start-up and tests

// The program folder followed by a relative path in either "\a\b" or "a/b" form.
std::string ProgramFile(const std::string& rRelative);

// A path written with "\" separators turned into this system's form.
std::string NativePath(const std::string& rPath);

}  // namespace tq
