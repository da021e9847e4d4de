#pragma once
// The messages about a file that could not be read or saved, and about a data group beside
// which an earlier save left another version: each names the files and says why or where.
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "platform/group_write.h"
#include "platform/move_aside.h"
#include "platform/print_output.h"

namespace tq {

// rLead (a message's own first line), followed by rWhy ("<file>: <reason>", as the file
// layer and the loaders give it) with the reason in the current language.
std::string RefusalMessage(const std::string& rLead, const std::string& rWhy);
// rWhy ("<file>: <reason>") with the reason in the words of the current language file; as it
// stands (the file layer's English words) when that file has none for it.
std::string LocalReason(const std::string& rWhy);
// The file-error text of the current language, followed by rWhy as above.
std::string FileErrorMessage(const std::string& rWhy);

// The message of what stood in the way of writes and was moved aside (platform/move_aside.h):
// for each write, each object's old path, then on a line of its own its kept name (beside it,
// in the same folder), and then whether the write went through, naming the file it wrote.
std::string MovedAsideMessage(const std::vector<MovedAside>& rMoved);
// The same lines, each starting with a line break; empty when rMoved is.
std::string MovedAsideLines(const std::vector<MovedAside>& rMoved);

// The message of a write that failed: FileErrorMessage(rWhy), then the lines of what the failed
// write moved aside, which it takes from those held (TakeMovedAside), so that they are told in
// this message and in no other.
std::string WriteErrorMessage(const std::string& rWhy);

// The message of a settings file rPath that could not be written, followed by rWhy ("<file>:
// <reason>") as RefusalMessage words it, and by the lines of what the failed write moved aside
// (taken as WriteErrorMessage takes them).
std::string SettingsNotWrittenMessage(const std::string& rPath, const std::string& rWhy);

// The message of a write that is made, its new file at rPath, but whose folder could not then be
// flushed to the disk (rWhy: "<folder>: <reason>"), followed by the lines of what the write moved
// aside (taken as WriteErrorMessage takes them).
std::string FolderNotFlushedMessage(const std::string& rPath, const std::string& rWhy);

// The message of a help file that cannot be opened, naming it, in the current language.
std::string HelpFileMessage(const std::string& rFile);

// The message of a name no printout may be written to (platform/print_output.h), naming it and
// saying why as rFor tells, in the current language, followed by rWhy ("<name>: <reason>") where
// given.
std::string PrintOutputRefusedMessage(const std::string& rPath, const std::string& rWhy, PrintOutputRefusedFor rFor);
// The message that refuses a file chosen in a file dialog whose name is not UTF-8 text
// (platform/name_text.h), rShownName naming it by its bytes, in the current language.
std::string NameNotTextMessage(const std::string& rShownName);
// Why a print job failed, in the current language: a printer's fault (PrintError) in the words
// of the language file, followed by the system's reason where it has one; any other error's own
// words.
std::string PrintFailureReason(const std::exception& rError);

// The first line of a message about other versions of the data file rDataPath.
std::string VersionsFoundMessage(const std::string& rDataPath);

// One line per other version rRecovery kept beside the group or left where it lies, each
// naming its files, after a line naming a journal that blocks the group and what the user can
// do; empty when there is none. Every line starts with a line break.
std::string OtherVersionLines(const GroupRecovery& rRecovery);

// One line per name rRecovery could not look at or read, but rExcept (a reason already shown),
// each naming it and the reason; empty when there is none. Every line starts with a line break.
std::string UnknownLines(const GroupRecovery& rRecovery, const std::string& rExcept = "");

// The lines naming what stands at a name of the group's saves and was left where it lies
// (GroupRecovery::atSaveNames, those still there), after a line saying that the next save moves
// it aside; empty when there is none. Every line starts with a line break.
std::string SaveNameLines(const GroupRecovery& rRecovery);

// The files rRecovery names as other versions (kept, or left where they lie) and a journal
// that blocks the group.
std::set<std::string> OtherVersionFiles(const GroupRecovery& rRecovery);

// The message of a finish made once a recovery was told (GroupRecovery::finishAfterTelling)
// that found more than the last trace that recovery left there: another copy of the program
// changed the group meanwhile. It says that the finish completed a save of that copy (and,
// with rOpened, that the data opened are from before it), and names the versions it kept
// beyond the files in rTold; empty when there is nothing of that.
std::string FinishedSinceMessage(const std::string& rDataPath, const GroupRecovery& rFinish,
                                 const std::set<std::string>& rTold, bool rOpened);

// The message of init data rDataPath that were not read because the version beside them could not
// be known (rWhy: "<name>: <reason>", a name that could not be looked at or read).
std::string InitNotReadMessage(const std::string& rDataPath, const std::string& rWhy);
// The message of init data rDataPath read as they stand beside the traces of a save, as an open
// reads them: they may be of two saves.
std::string InitMayMixMessage(const std::string& rDataPath);

// The one message of an open whose recovery was not quiet, or that left something at a name of
// the group's saves: the versions found, the files
// opened, why the files at the group's own names were not (when they were not), the names that
// could not be looked at, whether the files opened may be of two saves, the other versions, and
// what stands at the save's names.
std::string OpenRecoveryMessage(const std::string& rDataPath, const GroupRecovery& rRecovery);

}  // namespace tq
