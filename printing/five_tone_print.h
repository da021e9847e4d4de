#pragma once
// The plain rules of the 5-Tone section of the printout: which codes of the code list are
// printed, and the texts of an info-code line and a code line. The dialog's captions and list
// texts come from the caller, read from the 5-Tone dialog loaded hidden. Stored codes and
// names are printed as the dialog shows them, one character a byte (RecordTextUtf8).
#include <string>
#include <vector>

#include "core/records.h"

namespace tq {

// Entry rIndex of a list of texts; empty for an index outside the list (a damaged value).
std::string ListEntry(const std::vector<std::string>& rList, int rIndex);

// The numbers k (1 to 100, ascending) of the codes whose length lies between 1 and 40.
std::vector<int> PrintedFiveToneCodes(const FiveToneData& rData);

// The five cells of the line of info code rNo (1 to 16): its number, its decode function and
// response as the lists name them, the first CodeLength characters of its code (never more
// than the code field holds) and its name.
std::vector<std::string> InfoCodeCells(const FiveToneData& rData, int rNo,
                                       const std::vector<std::string>& rFunctions,
                                       const std::vector<std::string>& rResponses);

// The five cells of the line of code k: k - 1, the stored code trimmed of blanks at both
// ends, the standard's name, the tone time (30 to 100 ms, else "70") and the name.
std::vector<std::string> CodeLineCells(const FiveToneData& rData, int rNo,
                                       const std::vector<std::string>& rStandards);

}  // namespace tq
