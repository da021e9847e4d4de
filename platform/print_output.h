#pragma once
// The names a print output may be written to. Qt's printer dialog opens its output file to test
// it before it asks anything, and the print job writes it: a FIFO that no reader opens would keep
// Qt's test waiting for good, and with it the program. So the kind of what a name stands for is
// decided from the name alone (the program's looks, nothing opened), before anything opens it.
// A name without a folder is made absolute once, and a name that is a symbolic link is followed
// to the name at its end, before any check, so that every step means the same file: the user's
// link stays, and leads to the printout.
#include <functional>
#include <string>

namespace tq {

// The file a print output's name rName means: rName itself where it starts at the root, else
// rName in the user's home folder, where Qt's printer dialog writes a name without a folder.
// Empty stays empty.
std::string PrintOutputPath(const std::string& rName);

// The file a print output's name rName means once it is made absolute (PrintOutputPath) and,
// where it is a symbolic link, followed hop by hop (a link to a link too) to the name at its end,
// which is no link: a file, something else, or nothing, a new name. A followed name is given with
// its folder as the system names it, without links or "..". Where a link cannot be followed (it
// loops, or a look at one of its hops fails), the absolute name is given and rWhy gets
// "<name>: <system's reason>"; else rWhy is left empty.
std::string PrintOutputFile(const std::string& rName, std::string& rWhy);

// Why a name may not take a print output: what stands there is of a kind that may not (or its
// folder is missing), a look at it failed or its links cannot be followed, or the name is not
// UTF-8 text, so that it cannot be shown or used unchanged.
enum class PrintOutputRefusedFor { kKind, kNotFollowed, kNotText };

// Whether the file rName means (PrintOutputFile) may take a print output: a regular file, or a
// new name in a folder that exists. A folder, a FIFO, a device, a socket, a link that cannot be
// followed, a name that cannot be looked at, and a name (made absolute, or at the end of its
// links) that is not UTF-8 text may not. rFile (when given) gets the file the name means, the
// one that was looked at; where that is not text, the absolute name instead. rWhy (when given)
// gets "<name>: <reason>" where a look failed, a folder on the way is missing or is none, or a
// name is not text (each name in it between two "/" that is not text shown by its bytes beyond
// ASCII, written "\xHH"); else it is left empty. rFor (when given) gets why the name is refused.
bool MayTakePrintOutput(const std::string& rName, std::string* rWhy = nullptr, std::string* rFile = nullptr,
                        PrintOutputRefusedFor* rFor = nullptr);

// The message that refuses rPath as a print output in the printer dialog, naming it (a folder or
// file name in it that is not text shown by its bytes, as in rWhy), saying why as rFor tells,
// followed by rWhy where given, in the words the program installs (the chosen language); in
// plain English words while none are installed.
std::string PrintOutputRefusal(const std::string& rPath, const std::string& rWhy = "",
                               PrintOutputRefusedFor rFor = PrintOutputRefusedFor::kKind);
// Installs the words of that message; returns the ones it replaces.
using PrintOutputRefusalWords =
    std::function<std::string(const std::string& rPath, const std::string& rWhy, PrintOutputRefusedFor rFor)>;
PrintOutputRefusalWords SetPrintOutputRefusalWords(PrintOutputRefusalWords rWords);

}  // namespace tq
