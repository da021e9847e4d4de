#include "core/data_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/defaults.h"
#include "core/factory_data.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/record_io.h"
#include "core/view_hooks.h"
#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/move_aside.h"
#include "platform/text_case.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

constexpr const char* kUnknownFile = "Unknown file!";

// Why a data file could not be taken: which message it gets.
enum class LoadFailure { kNone, kReadError, kUnknownFile };

// What a data file, its channel file and its test-data companion hold, read and checked
// completely before anything live changes.
struct LoadedFile {
  RadioData data;
  ChannelList channels{};
  std::optional<TestBytes> testData;
};

// The first rCount channel records of a channel file's bytes.
bool TakeChannelRecords(const FileSeen& rFile, int rCount, ChannelList& rOut, std::string& rError) {
  if (rCount < 0 || rCount > kMaxChannels) {
    rError = "channel count out of range";
    return false;
  }
  if (!rFile.present) {
    rError = rFile.path + ": " + disk::ErrorText(ENOENT);
    return false;
  }
  if (rFile.bytes->size() < size_t(rCount) * kChannelFileRecordSize) {
    rError = rFile.path + ": holds fewer channels than the data file counts";
    return false;
  }
  // Records behind the counted ones (left by an earlier, longer list) are ignored.
  for (int i = 0; i < rCount; ++i)
    LoadRecord(rFile.bytes->data() + size_t(i) * kChannelFileRecordSize, kChannelFileRecordSize, rOut[i]);
  return true;
}

// Reads at most rMaxBytes of the file at rPath as a file seen by the recovery (rBytes holds
// them); false with rError set when it cannot be read.
bool ReadSeen(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes, FileSeen& rFile,
              std::string& rError) {
  if (!ReadFileStart(rPath, rMaxBytes, rBytes, rError)) return false;
  rFile = {rPath, true, rBytes.size(), &rBytes};
  return true;
}

bool ReadChannelRecords(const std::string& rPath, int rCount, ChannelList& rOut, std::string& rError) {
  if (rCount < 0 || rCount > kMaxChannels) {
    rError = "channel count out of range";
    return false;
  }
  std::vector<uint8_t> bytes;
  FileSeen file;
  return ReadSeen(rPath, size_t(rCount) * kChannelFileRecordSize, bytes, file, rError) &&
         TakeChannelRecords(file, rCount, rOut, rError);
}

// An older-version record as a current one: what the older version lacks takes the File
// New defaults, not leftovers of earlier data.
void ConvertV100(const RadioData& rOld, RadioData& rImage) {
  rImage.BandType = rOld.BandType;
  rImage.Signal = rOld.Signal;
  rImage.ChannelCount = rOld.ChannelCount;
  rImage.CommBook = rOld.CommBook;
  rImage.FiveToneDecodeTime = rOld.FiveToneDecodeTime;
  rImage.LimitChannels = rOld.LimitChannels;
  rImage.TVChannels = rOld.TVChannels;
  for (int b = 0; b < 2; ++b) {
    rImage.HyperBlocks[b].Channels1To6 = rOld.HyperBlocks[b].Channels1To6;
    rImage.HyperBlocks[b].Settings = rOld.HyperBlocks[b].Settings;
    FillHyperChannels7To12(rImage.HyperBlocks[b]);
  }
  rImage.Notes.NotesHead = 0;
  for (Text<8>& note : rImage.Notes.Notes) note.Set("");
  rImage.VfoExtra = {0, 0};
  rImage.BeepTone = 0;
  rImage.ExtSpeaker = 0;
  rImage.RepPtt = 0;
}

// The files a save writes together: the data file, its channel file and the test-data file,
// each with the most a whole file of its kind holds.
std::vector<GroupFile> DataFileGroup(const std::string& rPath) {
  return {{rPath, kRadioDataSizeV200},
          {CompanionPath(rPath, "fre"), uint64_t(kMaxChannels) * kChannelFileRecordSize},
          {CompanionPath(rPath, "ted"), kTestDataSize}};
}

// Takes the data file of either version (the older one converted with File New defaults for
// what it lacks) from its bytes.
LoadFailure TakeDataFile(const FileSeen& rFile, LoadedFile& rOut, std::string& rWhy) {
  if (!rFile.present) {
    rWhy = rFile.path + ": " + disk::ErrorText(ENOENT);
    return LoadFailure::kReadError;
  }
  if (rFile.size == kRadioDataSizeV200 && rFile.bytes->size() == kRadioDataSizeV200) {
    LoadRecord(rFile.bytes->data(), rFile.bytes->size(), rOut.data, FileVersion::V200);
  } else if (rFile.size == kRadioDataSizeV100 && rFile.bytes->size() == kRadioDataSizeV100) {
    RadioData old{};
    LoadRecord(rFile.bytes->data(), rFile.bytes->size(), old, FileVersion::V100);
    ConvertV100(old, rOut.data);  // the image itself changes only once everything is read
  } else {
    rWhy = rFile.path + ": not a data file (of neither known size)";
    return LoadFailure::kUnknownFile;
  }
  if (rOut.data.ChannelCount < 0 || rOut.data.ChannelCount > kMaxChannels) {
    rWhy = rFile.path + ": channel count out of range";
    return LoadFailure::kUnknownFile;
  }
  return LoadFailure::kNone;
}

// In factory mode, the test bytes of a test-data file that is there. The companion is optional:
// without one the test bytes stay as they are; one that is there but cannot be read whole fails
// the load, so nothing changes.
LoadFailure TakeTestData(const FileSeen& rFile, LoadedFile& rOut, std::string& rWhy) {
  if (!gTestDataOn || !rFile.present) return LoadFailure::kNone;
  TestBytes testData{};
  if (!TakeTestBytes(rFile.path, *rFile.bytes, testData, rWhy)) return LoadFailure::kReadError;
  rOut.testData = testData;
  return LoadFailure::kNone;
}

// Reads one version of a data group, rFiles holding its data file, channel file and test-data
// file (an empty path: the version has none): the data file, its channel file when
// rWithChannels, and in factory mode the test-data file. rWhy names the file and the reason on
// failure.
LoadFailure ReadGroupFiles(const std::vector<std::string>& rFiles, bool rWithChannels, LoadedFile& rOut,
                           std::string& rWhy) {
  std::vector<uint8_t> bytes;
  FileSeen file;
  // One byte more than the larger size is enough to tell any other length.
  if (!ReadSeen(rFiles[0], kRadioDataSizeV200 + 1, bytes, file, rWhy)) return LoadFailure::kReadError;
  if (const LoadFailure failure = TakeDataFile(file, rOut, rWhy); failure != LoadFailure::kNone) return failure;
  if (rWithChannels && !ReadChannelRecords(rFiles[1], rOut.data.ChannelCount, rOut.channels, rWhy))
    return LoadFailure::kReadError;
  // Anything at the path counts, a folder or a link loop there as an unreadable companion.
  if (!gTestDataOn || FileMissing(rFiles[2])) return LoadFailure::kNone;
  if (!ReadSeen(rFiles[2], kTestDataSize, bytes, file, rWhy)) return LoadFailure::kReadError;
  return TakeTestData(file, rOut, rWhy);
}

// Takes one version of a data group from its files as read (data file, channel file, test-data
// file): the data file, its channel file when rWithChannels, and in factory mode the test data.
LoadFailure TakeGroupFiles(const std::vector<FileSeen>& rFiles, bool rWithChannels, LoadedFile& rOut,
                           std::string& rWhy) {
  if (const LoadFailure failure = TakeDataFile(rFiles[0], rOut, rWhy); failure != LoadFailure::kNone) return failure;
  if (rWithChannels && !TakeChannelRecords(rFiles[1], rOut.data.ChannelCount, rOut.channels, rWhy))
    return LoadFailure::kReadError;
  return TakeTestData(rFiles[2], rOut, rWhy);
}

// A version of a data group is whole when it reads as an open reads it.
bool WholeDataGroup(const std::vector<FileSeen>& rFiles, std::string& rWhy) {
  LoadedFile file;
  return TakeGroupFiles(rFiles, true, file, rWhy) == LoadFailure::kNone;
}

// The data files of the saves in a folder that were stopped while their data file was away
// from its name (its journal or set-aside files are there, the data file is not). rFolderOrFile
// names the folder, or a file in it.
std::vector<std::string> DataFilesOfUnfinishedSaves(const std::string& rFolderOrFile) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder(rFolderOrFile);
  if (!fs::is_directory(folder, error)) folder = folder.parent_path();
  std::vector<std::string> found;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    for (const std::string& suffix : {std::string(".save-journal"), std::string(".save-old"), std::string(".save-new")}) {
      if (!name.ends_with(suffix)) continue;
      const fs::path data = folder / name.substr(0, name.size() - suffix.size());
      const std::string path = data.string();
      if (SameTextAnyCase(data.extension().string(), ".dat") && !fs::exists(fs::symlink_status(data, error)) &&
          std::find(found.begin(), found.end(), path) == found.end())
        found.push_back(path);
    }
  }
  return found;
}

// [told] (platform/group_plan.h) The kept versions rRecovery made have been told: the last trace
// of the save it left for then goes (a stop before this leaves it, and the next open of the group
// tells them again). The finish that removes it finds the group as rRecovery left it, unless
// another copy of the program changed it meanwhile: a save of that copy the finish completes, or
// versions it keeps, are told too, and their own last trace goes once they are. rOpened: the
// data were opened from what rRecovery read. Returns the last finish, its lock still held when
// no message followed it (an empty recovery when there was nothing to finish).
GroupRecovery FinishAfterTelling(const GroupRecovery& rRecovery, const std::string& rDataPath,
                                 const std::vector<GroupFile>& rGroup, const GroupCheck& rCheck, bool rOpened,
                                 const std::vector<std::string>& rReplacing = {}) {
  std::set<std::string> told = OtherVersionFiles(rRecovery);
  told.insert(rRecovery.read.begin(), rRecovery.read.end());
  // Each finish after the first needs another copy to change the group meanwhile: a bound no run
  // needs, a guard against a loop.
  constexpr int kMostFinishes = 8;
  GroupRecovery finish;
  bool again = rRecovery.finishAfterTelling;
  for (int finishes = 0; again && finishes < kMostFinishes; ++finishes) {
    finish = FinishGroupWrite(rGroup, rCheck, rReplacing);
    if (const std::string message = FinishedSinceMessage(rDataPath, finish, told, rOpened); !message.empty()) {
      finish.lock.reset();  // the lock goes before any message
      MsgBox(message, kMsgOkOnly);
      told.merge(OtherVersionFiles(finish));
    }
    again = finish.finishAfterTelling;
  }
  return finish;
}

// A version of the init data is whole when it reads as the init loaders read it: the channel
// file only when rWithChannels.
GroupCheck WholeInitGroup(bool rWithChannels) {
  return [rWithChannels](const std::vector<FileSeen>& rFiles, std::string& rWhy) {
    LoadedFile file;
    return TakeGroupFiles(rFiles, rWithChannels, file, rWhy) == LoadFailure::kNone;
  };
}

// The files of the init group an init read reads: the data file, the channel file when
// rWithChannels, the test-data file in factory mode. What stands at the name of another never
// costs it the init data.
std::vector<bool> InitFilesRead(bool rWithChannels) { return {true, rWithChannels, gTestDataOn != 0}; }

// Reads an init data file and its companions (the channel file when rWithChannels) as they stand:
// the version an open of them reads (the open's own plan, its moves made in memory), the own
// names where a journal beside them that cannot be read stands with nothing else of a save. The
// init data lie beside the program, which they serve, not the user's data: their read moves and
// removes nothing there and waits for no other copy of the program. It says nothing, but where
// it cannot know which version stands (it then reads nothing), or reads files that may be of two
// saves, as an open would say: one message, naming the file and the reason.
LoadFailure ReadInitFiles(const std::string& rPath, bool rWithChannels, LoadedFile& rOut) {
  const GroupAsItStands version =
      ReadGroupAsItStands(DataFileGroup(rPath), WholeInitGroup(rWithChannels), InitFilesRead(rWithChannels));
  if (version.files.empty()) {
    if (!version.why.empty()) MsgBox(InitNotReadMessage(rPath, version.why), kMsgOkOnly);
    return LoadFailure::kReadError;
  }
  std::string why;
  const LoadFailure failure = TakeGroupFiles(version.files, rWithChannels, rOut, why);
  if (failure == LoadFailure::kNone && version.mayMix) MsgBox(InitMayMixMessage(rPath), kMsgOkOnly);
  return failure;
}

// Makes a loaded file the image and the live data.
// rPath: the data file the loaded files now go by.
void TakeOver(const LoadedFile& rFile, const std::string& rPath) {
  gFileData = rFile.data;
  for (int i = 0; i < ClampedChannelCount(rFile.data.ChannelCount); ++i) gFileChannels[i] = rFile.channels[i];
  if (rFile.testData) {
    gTedData = *rFile.testData;
    gTedFileName = CompanionPath(rPath, "ted");
  }
  CopyImageToData();
}

// Text comparisons after the usual cleaning.
template <size_t N>
bool SameText(const Text<N>& a, const Text<N>& b) { return a.Str() == b.Str(); }

// The first rLength characters of two codes (all of them when the length is larger).
template <size_t N>
bool SameCode(const Text<N>& a, const Text<N>& b, int rLength) {
  size_t n = std::min<size_t>(rLength < 0 ? 0 : size_t(rLength), N);
  return std::equal(a.c.begin(), a.c.begin() + n, b.c.begin());
}

// Every field an editor can change; the DCS high bits follow the codes and are left out.
bool SameChannel(const ChannelData& a, const ChannelData& b, bool rWithNo) {
  if (rWithNo && a.No != b.No) return false;
  ChannelData x = a, y = b;
  x.No = y.No = 0;
  x.En_DCSHigh = y.En_DCSHigh = 0;
  x.De_DCSHigh = y.De_DCSHigh = 0;
  if (!SameText(x.RxFre, y.RxFre) || !SameText(x.OffsetFre, y.OffsetFre) || !SameText(x.Name, y.Name))
    return false;
  x.RxFre = y.RxFre;
  x.OffsetFre = y.OffsetFre;
  x.Name = y.Name;
  return x == y;
}

template <class Code>
bool SameDTMFCode(const Code& a, const Code& b) {
  return a.Length == b.Length && SameCode(a.Code, b.Code, a.Length);
}

bool SameFiveToneCode(const FiveToneCode& a, const FiveToneCode& b) {
  return a.Empty == b.Empty && a.Byte2 == b.Byte2 && a.Standard == b.Standard &&
         a.CodeLength == b.CodeLength && a.ToneTime == b.ToneTime &&
         SameCode(a.Code, b.Code, a.CodeLength) && SameText(a.Name, b.Name);
}

bool SameNormalChannels() {
  const int count = ClampedChannelCount(gFileData.ChannelCount);
  for (int i = 0; i < count; ++i) {
    const ChannelData& image = gFileChannels[i];
    int slot = gChannels[i].No == image.No ? i : FindChannelSlot(image.No);
    if (slot < 0 || !SameChannel(gChannels[slot], image, false)) return false;
  }
  return true;
}

bool SameHyperBlocks() {
  for (int b = 0; b < 2; ++b) {
    const HyperBlock& live = gRadioData.HyperBlocks[b];
    const HyperBlock& image = gFileData.HyperBlocks[b];
    for (int i = 0; i < 6; ++i)
      if (!SameChannel(live.Channels1To6[i], image.Channels1To6[i], true)) return false;
    if (live.Settings != image.Settings || gRadioData.VfoExtra[b] != gFileData.VfoExtra[b]) return false;
    for (int i = 0; i < 6; ++i)
      if (!SameChannel(live.Channels7To12[i], image.Channels7To12[i], true)) return false;
  }
  return true;
}

bool SameDTMF(const DTMFData& a, const DTMFData& b) {
  if (a.OwnID != b.OwnID) return false;
  if (a.AniEnabled != b.AniEnabled || a.SendTime != b.SendTime || a.PttIdMode != b.PttIdMode ||
      a.Separator != b.Separator || a.GroupCode != b.GroupCode || a.DecodeResponse != b.DecodeResponse ||
      a.FirstDigitDelay != b.FirstDigitDelay || a.PreSendDelay != b.PreSendDelay ||
      a.ResetTime != b.ResetTime || a.PostSendDelay != b.PostSendDelay || a.PauseTime != b.PauseTime ||
      a.SideTone != b.SideTone)
    return false;
  if (!SameDTMFCode(a.KillCode, b.KillCode) || !SameDTMFCode(a.StunCode, b.StunCode)) return false;
  if (!SameDTMFCode(a.PttIdBegin, b.PttIdBegin) || !SameDTMFCode(a.PttIdEnd, b.PttIdEnd)) return false;
  for (int i = 0; i < 16; ++i)
    if (!SameDTMFCode(a.Codes[i], b.Codes[i])) return false;
  return true;
}

bool SameTwoTone(const TwoToneData& a, const TwoToneData& b) {
  if (a.Freq1 != b.Freq1 || a.Freq2 != b.Freq2 || a.TonePair != b.TonePair || a.Divider1 != b.Divider1 ||
      a.Divider2 != b.Divider2 || a.Timing1 != b.Timing1 || a.DecodeResponse != b.DecodeResponse ||
      a.SideTone != b.SideTone || a.ToneFreqs != b.ToneFreqs || a.Timing2 != b.Timing2 ||
      a.Timing3 != b.Timing3 || a.Timing4 != b.Timing4 || a.Timing5 != b.Timing5)
    return false;
  for (size_t i = 1; i <= 24; ++i) {
    const TwoToneCall& x = a.Calls[i];
    const TwoToneCall& y = b.Calls[i];
    if (x.Free != y.Free || x.Code1 != y.Code1 || x.Code2 != y.Code2 || x.Freq1 != y.Freq1 ||
        x.Freq2 != y.Freq2 || !SameText(x.Name, y.Name))
      return false;
  }
  return true;
}

bool SameFiveTone(const FiveToneData& a, const FiveToneData& b) {
  if (a.UserTones != b.UserTones) return false;
  if (a.Byte0 != b.Byte0 || a.DecodeResponse != b.DecodeResponse || a.Standard != b.Standard ||
      a.OwnIDLength != b.OwnIDLength || a.ToneTime != b.ToneTime || a.Timing1 != b.Timing1 ||
      a.Timing2 != b.Timing2 || a.Timing3 != b.Timing3 || a.Timing4 != b.Timing4 ||
      a.FirstDigitDelay != b.FirstDigitDelay || a.PauseTime != b.PauseTime ||
      a.PauseDigit != b.PauseDigit || a.FirstCodeDelay != b.FirstCodeDelay || a.SideTone != b.SideTone ||
      a.Separator != b.Separator)
    return false;
  if (!SameCode(a.OwnID, b.OwnID, a.OwnIDLength)) return false;
  if (!SameFiveToneCode(a.PttIdBegin, b.PttIdBegin) || !SameFiveToneCode(a.PttIdEnd, b.PttIdEnd)) return false;
  for (size_t i = 1; i <= 16; ++i) {
    const FiveToneInfoCode& x = a.InfoCodes[i];
    const FiveToneInfoCode& y = b.InfoCodes[i];
    if (x.DecodeFunction != y.DecodeFunction || x.DecodeResponse != y.DecodeResponse ||
        x.CodeLength != y.CodeLength || !SameCode(x.Code, y.Code, x.CodeLength) || !SameText(x.Name, y.Name))
      return false;
  }
  for (size_t i = 1; i <= 100; ++i)
    if (!SameFiveToneCode(a.Codes[i], b.Codes[i])) return false;
  return true;
}

bool SameOptions(const OptionData& a, const OptionData& b) {
  if (!SameText(a.PowerOnPassword, b.PowerOnPassword) || !SameText(a.WelcomeText, b.WelcomeText)) return false;
  OptionData x = a, y = b;
  x.PowerOnPassword = y.PowerOnPassword;
  x.WelcomeText = y.WelcomeText;
  return x == y;
}

}  // namespace

// --- Names and images ----------------------------------------------------------------------------

std::string CompanionPath(const std::string& rDataPath, std::string_view rExtension) {
  size_t nameStart = rDataPath.find_last_of("/\\");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = rDataPath.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart || SameTextAnyCase(rDataPath.substr(dot + 1), rExtension))
    return rDataPath + "." + std::string(rExtension);  // never the data file's own path
  return rDataPath.substr(0, dot + 1) + std::string(rExtension);
}

void CopyDataToImage() {
  if (gTestDataOn) gTedData = gTestData;
  gRadioData.BandType = int16_t(gBandType);
  gFileData = gRadioData;
  for (int i = 0; i < ClampedChannelCount(gRadioData.ChannelCount); ++i) gFileChannels[i] = gChannels[i];
}

void CopyImageToData() {
  if (gTestDataOn) gTestData = gTedData;
  gRadioData = gFileData;
  gBandType = gFileData.BandType;
  SetBandTexts(gBandType);
  for (int i = 0; i < ClampedChannelCount(gFileData.ChannelCount); ++i) gChannels[i] = gFileChannels[i];
}

// --- Save and open -------------------------------------------------------------------------------

std::vector<uint8_t> ChannelFileBytes(int rCount) {
  std::vector<uint8_t> bytes;
  bytes.reserve(size_t(ClampedChannelCount(rCount)) * kChannelFileRecordSize);
  for (int i = 0; i < ClampedChannelCount(rCount); ++i) AppendRecord(bytes, gFileChannels[i]);
  return bytes;
}

bool SaveDataFile() { return SaveDataFile(gDataFileName); }

bool SaveDataFile(const std::string& rPath) {
  RadioData image = gRadioData;
  image.BandType = int16_t(gBandType);
  const int count = ClampedChannelCount(image.ChannelCount);
  std::vector<uint8_t> channelBytes;
  channelBytes.reserve(size_t(count) * kChannelFileRecordSize);
  for (int i = 0; i < count; ++i) AppendRecord(channelBytes, gChannels[i]);

  std::vector<FileToWrite> files;
  files.push_back({rPath, StoreRecord(image)});
  files.push_back({CompanionPath(rPath, "fre"), std::move(channelBytes)});
  if (gTestDataOn)
    files.push_back({CompanionPath(rPath, "ted"), std::vector<uint8_t>(gTestData.begin(), gTestData.end())});

  // Leftovers of an earlier save of the group are settled first; other versions found are
  // kept and told, in the one message of this save.
  // The group stays locked, against another copy of the program, from the settling to the end
  // of the write; the lock goes before any message.
  const std::vector<GroupFile> group = DataFileGroup(rPath);
  // Files at the own names a journal shows to be of two saves are kept, as this save replaces
  // them all.
  std::vector<std::string> replacing;
  for (const FileToWrite& file : files) replacing.push_back(file.path);
  GroupRecovery recovery = FinishGroupWrite(group, WholeDataGroup, replacing);
  // [told] Versions this settling kept are told before the last trace of the earlier save goes,
  // and so before anything of this save is written: a stop after leaves them told, a stop before
  // leaves the trace that makes the next open tell them. The group is locked again, by the
  // finish that removes the trace, to the end of the write.
  const std::string lines = OtherVersionLines(recovery);
  const bool toldFirst = recovery.finishAfterTelling;
  if (toldFirst) {
    recovery.lock.reset();
    MsgBox(VersionsFoundMessage(rPath) + lines, kMsgOkOnly);
    recovery.lock = FinishAfterTelling(recovery, rPath, group, WholeDataGroup, false, replacing).lock;
  }
  std::string error = recovery.why;
  const bool written = !recovery.busy && WriteFilesTogether(files, error, group);
  recovery.lock.reset();
  // What the write moved aside is told now that the group is let go, in the one message of the
  // save: its failure, the versions it kept, or a message of its own. So are moves an earlier
  // write left held, which waited for the lock to go (platform/move_aside.h).
  if (!written) {
    MsgBox(WriteErrorMessage(error) + UnknownLines(recovery, error) + (toldFirst ? "" : lines) +
               SaveNameLines(recovery),
           kMsgOkOnly);
    return false;  // the images stay: the data still count as unsaved
  }
  if (!toldFirst && !lines.empty())
    MsgBox(VersionsFoundMessage(rPath) + lines + MovedAsideLines(TakeMovedAside()), kMsgOkOnly);
  TellMovedAside();
  gDataFileName = rPath;
  if (gTestDataOn) gTedFileName = CompanionPath(rPath, "ted");
  CopyDataToImage();
  gFileUntitled = false;
  return true;
}

bool OpenDataFile() { return OpenDataFile(gDataFileName); }

bool OpenDataFile(const std::string& rPath) {
  // The files are read while the group is locked, so no other copy of the program replaces
  // one of them between the reads; the lock goes before any message.
  GroupRecovery recovery = FinishGroupWrite(DataFileGroup(rPath), WholeDataGroup);
  LoadedFile file;
  std::string why = recovery.why;
  const LoadFailure failure =
      recovery.Refused() ? LoadFailure::kReadError : ReadGroupFiles(recovery.read, true, file, why);
  recovery.lock.reset();
  if (failure == LoadFailure::kUnknownFile && recovery.Quiet()) {
    MsgBox(RefusalMessage(kUnknownFile, why) + SaveNameLines(recovery), kMsgOkOnly);
    FinishAfterTelling(recovery, rPath, DataFileGroup(rPath), WholeDataGroup, false);
    return false;
  }
  if (failure != LoadFailure::kNone) {
    MsgBox(FileErrorMessage(why) + UnknownLines(recovery, why) + OtherVersionLines(recovery) +
               SaveNameLines(recovery),
           kMsgOkOnly);
    FinishAfterTelling(recovery, rPath, DataFileGroup(rPath), WholeDataGroup, false);
    return false;
  }
  gDataFileName = recovery.readAs;
  TakeOver(file, recovery.readAs);
  gFileUntitled = false;
  ReShowListByData();
  // What it left at a name of the group's saves is told too.
  if (!recovery.Quiet() || !SaveNameLines(recovery).empty())
    MsgBox(OpenRecoveryMessage(rPath, recovery), kMsgOkOnly);
  FinishAfterTelling(recovery, rPath, DataFileGroup(rPath), WholeDataGroup, true);
  return true;
}

void SettleUnfinishedSaves(const std::string& rFolderOrFile) {
  for (const std::string& data : DataFilesOfUnfinishedSaves(rFolderOrFile)) {
    GroupRecovery recovery = FinishGroupWrite(DataFileGroup(data), WholeDataGroup);
    recovery.lock.reset();  // a group another copy is saving is left to it
    if (const std::string lines = OtherVersionLines(recovery); !lines.empty())
      MsgBox(VersionsFoundMessage(data) + lines, kMsgOkOnly);
    FinishAfterTelling(recovery, data, DataFileGroup(data), WholeDataGroup, false);
  }
}

bool InitFileStands(const std::string& rPath, bool rWithChannels) {
  if (FileExists(rPath)) return true;
  const GroupAsItStands version =
      ReadGroupAsItStands(DataFileGroup(rPath), WholeInitGroup(rWithChannels), InitFilesRead(rWithChannels));
  return !version.files.empty() || !version.why.empty();  // a version, or one its loader tells of
}

bool LoadInitFile(const std::string& rPath) {
  LoadedFile file;
  if (ReadInitFiles(rPath, true, file) != LoadFailure::kNone) {
    CopyDataToImage();  // the defaults stay and become the image
    return false;
  }
  file.data.BandType = int16_t(gBandType);  // the init file's own band type is ignored
  if (!gFactoryFres && !gInitFromMenu) {
    // Only the channels numbered 4 or less, in their order, moved to the front.
    int kept = 0;
    for (int i = 0; i < file.data.ChannelCount; ++i)
      if (file.channels[i].No <= 4) file.channels[kept++] = file.channels[i];
    file.data.ChannelCount = int16_t(kept);
  }
  TakeOver(file, rPath);
  return true;
}

bool LoadDefaultInitFile(const std::string& rPath) {
  LoadedFile file;
  // Its normal channels are never used, so its channel file is not needed.
  if (ReadInitFiles(rPath, false, file) != LoadFailure::kNone) {
    CopyDataToImage();
    return false;
  }
  file.data.BandType = int16_t(gBandType);
  file.data.ChannelCount = 0;
  TakeOver(file, rPath);
  gRadioData.ChannelCount = 0;
  AddFirstChannel();
  CopyDataToImage();
  return true;
}

bool WriteChannelFile(const std::string& rDataPath, int rCount, std::string& rError) {
  return WriteWholeFile(CompanionPath(rDataPath, "fre"), ChannelFileBytes(rCount), rError);
}

bool ReadChannelFile(const std::string& rDataPath, int rCount, std::string& rError) {
  ChannelList channels{};
  if (!ReadChannelRecords(CompanionPath(rDataPath, "fre"), rCount, channels, rError)) return false;
  for (int i = 0; i < rCount; ++i) gFileChannels[i] = channels[i];
  return true;
}

void ConvertV100Image(std::string_view rVersion) {
  if (rVersion == "V100") ConvertV100(gFileDataV100, gFileData);
}

// --- Change detection ------------------------------------------------------------------------------

bool IsDataSaved() {
  const RadioData& live = gRadioData;
  const RadioData& image = gFileData;
  if (live.ChannelCount != image.ChannelCount || live.FiveToneDecodeTime != image.FiveToneDecodeTime)
    return false;
  if (!SameNormalChannels()) return false;
  for (int i = 0; i < 10; ++i)
    if (!SameChannel(live.LimitChannels[i], image.LimitChannels[i], true)) return false;
  if (!SameHyperBlocks()) return false;
  if (live.Notes.NotesHead != image.Notes.NotesHead) return false;
  for (int i = 0; i < 16; ++i)
    if (!SameText(live.Notes.Notes[i], image.Notes.Notes[i])) return false;
  if (!SameDTMF(live.Signal.DTMF, image.Signal.DTMF)) return false;
  if (!SameTwoTone(live.Signal.TwoTone, image.Signal.TwoTone)) return false;
  if (!SameFiveTone(live.Signal.FiveTone, image.Signal.FiveTone)) return false;
  for (int i = 0; i <= 128; ++i) {
    const TVChannelData& a = live.TVChannels[i];
    const TVChannelData& b = image.TVChannels[i];
    if (!SameText(a.Fre, b.Fre) || a.Used != b.Used || a.No != b.No) return false;
  }
  if (!SameOptions(live.Signal.Option, image.Signal.Option)) return false;
  if (live.BeepTone != image.BeepTone || live.ExtSpeaker != image.ExtSpeaker || live.RepPtt != image.RepPtt)
    return false;
  for (int i = 0; i < 100; ++i)
    if (!SameText(live.CommBook[i].ID, image.CommBook[i].ID) || !SameText(live.CommBook[i].Name, image.CommBook[i].Name))
      return false;
  if (!(live.Signal.Scan == image.Signal.Scan) || !(live.Signal.Alert == image.Signal.Alert)) return false;
  if (gTestDataOn && gTestData != gTedData) return false;
  return true;
}

bool IsDataChanged() { return !IsDataSaved(); }

void NewFileAndShow() {
  NewRadioData();
  ReShowListByData();
}

}  // namespace tq
