#pragma once
// The names a print output may be written to. Qt's printer dialog opens its output file to test
// it before it asks anything, and the print job opens it again to write: a FIFO that no reader
// opens would keep either open waiting for good, and with it the program. So the kind of what a
// name stands for is decided from the name alone (the program's look, nothing opened), before
// anything opens it. A name without a folder is made absolute once, before any check, so that
// every step means the same file.
#include <functional>
#include <string>

namespace tq {

// The file a print output's name rName means: rName itself where it starts at the root, else
// rName in the user's home folder, where Qt's printer dialog writes a name without a folder.
// Empty stays empty.
std::string PrintOutputPath(const std::string& rName);

// Whether rPath may take a print output: a regular file (or a link that leads to one), or a new
// name in a folder that exists (a link that leads to nothing counts as one). A folder, a FIFO, a
// device, a socket, a link that loops and a name that cannot be looked at may not. Where a look
// failed, rWhy (when given) gets "<name>: <system's reason>", else it is left empty.
bool MayTakePrintOutput(const std::string& rPath, std::string* rWhy = nullptr);

// The message that refuses rPath as a print output in the printer dialog, naming it, followed by
// rWhy where a look failed, in the words the program installs (the chosen language); in plain
// English words while none are installed.
std::string PrintOutputRefusal(const std::string& rPath, const std::string& rWhy = "");
// Installs the words of that message; returns the ones it replaces.
using PrintOutputRefusalWords = std::function<std::string(const std::string& rPath, const std::string& rWhy)>;
PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords);

}  // namespace tq
