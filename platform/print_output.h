#pragma once
// The names a print output may be written to. Qt's printer dialog opens its output file to test
// it before it asks anything, and the print job opens it again to write: a FIFO that no reader
// opens would keep either open waiting for good, and with it the program. So the kind of what a
// name stands for is decided from the name alone (nothing is opened), before anything opens it.
#include <functional>
#include <string>

namespace tq {

// Whether rPath may take a print output: a regular file (or a link that leads to one), or a new
// name in a folder that exists (a link that leads to nothing counts as one). A folder, a FIFO, a
// device, a socket, a link that loops and a name that cannot be looked at may not.
bool MayTakePrintOutput(const std::string& rPath);

// The message that refuses rPath as a print output, naming it, in the words the program
// installs (the chosen language); in plain English words while none are installed.
std::string PrintOutputRefusal(const std::string& rPath);
// Installs the words of that message; returns the ones it replaces.
using PrintOutputRefusalWords = std::function<std::string(const std::string& rPath)>;
PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords);

}  // namespace tq
