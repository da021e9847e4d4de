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
// success rPath becomes gDataFileName. On failure shows the file-error message; the old
// files stay byte-identical, the images stay as they were (the data still count as
// unsaved), and gDataFileName and gFileUntitled keep their values.
bool SaveDataFile(const std::string& rPath);
bool SaveDataFile();  // to gDataFileName
// Loads rPath and its companions, makes rPath gDataFileName and shows the data. On any
// failure (read error, "Unknown file!" for a wrong size or channel count, a missing or
// short channel file) shows its message and leaves the live data, the images and
// gDataFileName as they were. Reading never creates a file.
bool OpenDataFile(const std::string& rPath);
bool OpenDataFile();  // gDataFileName

// The init loaders: on a failure (missing file, wrong size, bad count, short channel file)
// the live data stay as they are and become the image.
bool LoadInitFile(const std::string& rPath);
bool LoadDefaultInitFile(const std::string& rPath);

// The channel file of rDataPath: gFileChannels entries 0..rCount-1 written anew, or read
// (at least rCount records needed; a shorter or missing file fails with rError set and
// changes nothing; records behind the counted ones are ignored).
bool WriteChannelFile(const std::string& rDataPath, int rCount);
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
