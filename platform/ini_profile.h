#pragma once
// Reading and writing "sections and keys" settings files (INI), as the language files,
// mysetup.ini and the port dialog use them. Sections and keys are matched without regard
// to case; values are UTF-8 text with the blanks around them removed.
#include <string>

namespace tq {

// The value of key in section of the file at path; rDefault when the file, the section or
// the key is missing. A value in matching double quotes loses its quotes.
std::string GetPrivateProfileString(const std::string& rSection, const std::string& rKey,
                                    const std::string& rDefault, const std::string& rPath);

// Sets key in section to value, creating the file and the section when they are missing and
// keeping every other line as it was. Returns false when the file could not be written.
bool WritePrivateProfileString(const std::string& rSection, const std::string& rKey,
                               const std::string& rValue, const std::string& rPath);

}  // namespace tq
