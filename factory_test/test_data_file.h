#pragma once
// Test-data files (".ted"): the 32 test bytes as one record of 32 bytes, no header. The
// test-data dialog loads and saves them; the data file's companion of the same form travels
// with each data file (core/data_file.cpp).
#include <string>

#include "core/factory_data.h"

namespace tq {

// Reads the first 32 bytes of rPath into rBuffer and makes rPath gTedFileName. A file that
// is missing, unreadable or shorter than 32 bytes shows the file-error message, and rBuffer
// and gTedFileName stay as they were.
bool LoadTestDataFile(const std::string& rPath, TestBytes& rBuffer);
// Writes rBuffer as the first 32 bytes of rPath (a longer file keeps the rest) and makes rPath
// gTedFileName. A failed write shows the file-error message; the old file and gTedFileName
// stay as they were.
bool SaveTestDataFile(const std::string& rPath, const TestBytes& rBuffer);

}  // namespace tq
