#pragma once
// Data files: one RadioData record (13241 bytes, or 12009 for the older version) with a
// companion channel file of 91-byte channel records, the init data files, and the images
// gFileData / gFileChannels that tell whether the live data changed since they were last
// loaded, saved, created or read from the radio.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The companion of a data file: its extension replaced by rExtension ("fre", "ted"), or
// "." + rExtension appended when the file name has none or already has that extension
// (any case), so a companion never is the data file itself. "radio.dat" -> "radio.fre",
// "radio.fre" -> "radio.fre.fre".
std::string CompanionPath(const std::string& rDataPath, std::string_view rExtension);

// Live data -> images (BandType of the live data becomes gBandType).
void CopyDataToImage();
// Images -> live data, gBandType and the band texts from the image.
void CopyImageToData();

// Saves the live data to rPath and its companions, all replaced together or none; on
// success rPath becomes gDataFileName. On failure shows the file-error message with the file
// and the reason; the old files stay byte-identical, the images stay as they were (the data
// still count as unsaved), and gDataFileName and gFileUntitled keep their values. Other
// versions of the group an earlier save left are kept beside it and told in the same message.
bool SaveDataFile(const std::string& rPath);
bool SaveDataFile();  // to gDataFileName
// Loads rPath and its companions, makes rPath gDataFileName and shows the data. On any
// failure (read error, "Unknown file!" for a wrong size or channel count, a missing or
// short channel file) shows its message naming the file and the reason, and leaves the live
// data, the images and gDataFileName as they were. Reading creates no file.
// What an interrupted save left is settled first (platform/group_write.h, platform/group_plan.h):
// the version its journal chose is opened, put at the own names or, where it cannot be, where it
// lies. Where it cannot be told which version is the user's, the group at its own names is
// opened when it is whole, else another whole version (which then gives gDataFileName), and one
// message says which files were opened, that they may be of two saves, and where every other
// version lies; only a group with no whole version (or, with a name that cannot be looked at,
// none that can be vouched for) is refused.
bool OpenDataFile(const std::string& rPath);
bool OpenDataFile();  // gDataFileName

// Settles the saves in the folder of rFolderOrFile (or in that folder itself) that were stopped
// while their data file was away from its name, so a file dialog lists the data file again;
// other versions found are kept and told as an open tells them.
void SettleUnfinishedSaves(const std::string& rFolderOrFile);

// Whether the init data file rPath is there to be loaded: it stands at its name, or a save into
// it that was stopped before it stood there left a version that an open of it reads (whole with
// its channel file only where rWithChannels), or one that cannot be known, which its loader then
// tells of. Looks only: nothing is moved, nothing said.
bool InitFileStands(const std::string& rPath, bool rWithChannels);

// The init loaders: on a failure (missing file, wrong size, bad count, short channel file)
// the live data stay as they are and become the image.
bool LoadInitFile(const std::string& rPath);
bool LoadDefaultInitFile(const std::string& rPath);

// The channel file of rDataPath: gFileChannels entries 0..rCount-1 written anew, or read
// (at least rCount records needed; a shorter or missing file fails with rError set and
// changes nothing; records behind the counted ones are ignored). A write that fails sets
// rError as well.
bool WriteChannelFile(const std::string& rDataPath, int rCount, std::string& rError);
bool ReadChannelFile(const std::string& rDataPath, int rCount, std::string& rError);
std::vector<uint8_t> ChannelFileBytes(int rCount);  // gFileChannels 0..rCount-1, stored

// Converts gFileDataV100 into gFileData when rVersion is "V100"; other texts do nothing.
void ConvertV100Image(std::string_view rVersion);

// True when the live data equal their images in every field an editor can change.
bool IsDataSaved();
bool IsDataChanged();

// File New followed by the main window's redraw.
void NewFileAndShow();

}  // namespace tq
