#pragma once
// Reading and writing "sections and keys" settings files (INI), as the language files,
// mysetup.ini and the port dialog use them. Sections and keys are matched without regard
// to case; values are UTF-8 text with the blanks around them removed.
//
// Each file is parsed once and kept in memory with its identity (device, inode, size,
// modification and change times). Every read compares that identity with the file's
// current one (one stat, no open) and reads the file again only when it differs, so a file
// changed by someone else gives its new values. A file whose modification time lies within
// a few seconds of the moment it was read is read again on every lookup until it is older:
// a change made within the same tick of a coarse file-system clock leaves no trace in the
// times. A write through WritePrivateProfileString updates the file and the memory.
//
// Only regular files are read: a folder, a FIFO or a device at the path is treated as a
// missing file (no read ever waits on it), and so is a file larger than kMaxIniFileBytes.
#include <cstddef>
#include <string>
#include <unordered_map>

namespace tq {

// The largest settings file read; ours are a few kilobytes.
inline constexpr size_t kMaxIniFileBytes = 4 * 1024 * 1024;
// The reason given for a file larger than that.
inline constexpr const char* kTooLargeReason = "too large for a file of its kind";

// The value of key in section of the file at path; rDefault when the file, the section or
// the key is missing. A value in matching double quotes loses its quotes. When a key appears
// more than once in a section (or in sections of the same name), the first one counts; keys
// before the first section header belong to no section.
std::string GetPrivateProfileString(const std::string& rSection, const std::string& rKey,
                                    const std::string& rDefault, const std::string& rPath);

// The values of a settings text, per section and key, both names folded, as a file's are read.
using IniValues = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
// Parses a settings text held in memory (one built into the program) as a file's is parsed.
IniValues ParseIniText(const std::string& rText);
// The value of key in section of rValues, as GetPrivateProfileString gives a file's.
std::string IniValue(const IniValues& rValues, const std::string& rSection, const std::string& rKey,
                     const std::string& rDefault);

// Sets key in section to value, creating the file and the section when they are missing and
// keeping every other line as it was (lines end in CR LF). A file whose key reads as rValue
// already (as GetPrivateProfileString reads it), or that holds the resulting text, is not
// written: a write that changes no setting is not made, so it cannot fail. Returns false,
// changing nothing, when the file could not be written, or when something that is no readable
// regular file of at most kMaxIniFileBytes is at the path (its content would otherwise be
// lost); the failure is told through platform/settings_write.h, once per run and file.
bool WritePrivateProfileString(const std::string& rSection, const std::string& rKey,
                               const std::string& rValue, const std::string& rPath);

// Why the file at rPath cannot be read as a settings file, as "<path>: <reason>" in the file
// layer's words (missing, a folder, not a regular file, a link loop, too large, a read error);
// empty when it reads. An empty file reads (it holds no keys).
std::string IniFileProblem(const std::string& rPath);

// How many times the file at rPath (as written by the callers) was opened to be read since
// the program started; the cost measure of tests and benchmarks.
size_t IniFileOpenCount(const std::string& rPath);

// Forgets every parsed file, so the next read of each opens it again (tests, benchmarks).
void ForgetParsedIniFiles();

}  // namespace tq
