#pragma once
// Frequencies as the radio data hold them (fixed-length digit texts) and as the user sees
// and types them (MHz texts), the band plan of the current band variant, the raster and
// band checks of typed frequencies, the six fixed hyper bands and the TV frequency limits.
//
//   stored frequency  9 digits in 10 Hz      014512500  (empty: "" or "FFFFFFFFF")
//   shown frequency   "000.00000" MHz         145.12500
//   stored offset     9 digits in 10 Hz      000500000  ("FFFFFFFFF" reads as 0)
//   shown offset      "0.00000" / "000.00000"
//   stored TV         8 digits in 100 Hz     01080000   (empty: "" or "FFFFFFFF")
//   shown TV          "#0.0000" MHz           108.0000
//
// List type (the values of gEditType): 0 normal, 1 limit -> the band table; 2 and 3 the
// hyper sets -> the hyper band of the channel number; anything else makes the clamping and
// default operations return 0. A nonzero warn flag shows the out-of-band warning.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// --- Band plan (rebuilt by SetBandTexts) ---------------------------------------------------
extern std::array<std::string, 4> gBandNames;   // "Rx(108 - 180 MHz) Tx(136 - 174 MHz)"
extern std::array<std::string, 4> gRxBandText;  // "108 - 180 MHz"
extern std::array<std::string, 4> gTxBandText;
extern std::array<double, 4> gRxLow, gRxHigh, gTxLow, gTxHigh;  // MHz, edges included

// --- Hyper bands 1..6 (index 0 unused; built once by InitHyperBands) -----------------------
extern std::array<std::string, 7> gHyperBandText;  // "108 - 180 MHz"
extern std::array<std::string, 7> gHyperBandLow;   // "108"
extern std::array<std::string, 7> gHyperBandHigh;  // "399.995"

void SetBandTexts(int rBandType);
void ParseBandTexts();
void ParseBandText(const std::string& rText, int rBand);
// Four lines joined by CR LF, for the band-variant dialog.
std::string BandPlanText(int rBandType);
// First receive band 0..3 holding the frequency text; 4 for empty, non-numeric or no band.
int BandIndexOfFre(std::string_view rText);
bool InRxBand0Or3(double rFre);
// 136..174 or 400..490 MHz whatever the band type.
bool IsTxFre(double rFre);

// --- Stored and shown forms ---------------------------------------------------------------
// A stored frequency text that reads as a number written in digits (no exponent).
bool ReadsAsStoredNumber(std::string_view rText, double& rValue);
bool ReadsAsStoredNumber(std::string_view rText);
std::string FreTextToStored(std::string_view rText);
std::string StoredToFreText(std::string_view rStored);
std::string StoredToOffsetText(std::string_view rStored);
std::string TVFreTextToStored(std::string_view rText);
std::string TVStoredToFreText(std::string_view rStored);

// --- Raster, band check and defaults (MHz) ------------------------------------------------
double SnapRxFre(double rFre);
double SnapTxFre(double rFre);
double ClampRxFre(double rFre, int rWarn, int rListType, int rNo);
double ClampTxFre(double rFre, int rWarn, int rListType, int rNo);
double NearestRxBandEdge(double rFre, int rWarn);
double NearestTxBandEdge(double rFre, int rWarn);
double NearestHyperBandEdge(double rFre, int rWarn, int rNo);
double DefaultRxFre(int rWarn, int rListType, int rNo);
double DefaultTxFre(int rWarn, int rListType, int rNo);
// A typed frequency as a validated "000.00000" text.
std::string FormatRxFre(std::string_view rText, int rWarn, int rListType, int rNo);
std::string FormatTxFre(std::string_view rText, int rWarn, int rListType, int rNo);
std::string FormatFre(std::string_view rText, int rIsRx, int rWarn);
// The validated offset as "000.00000"; rShiftDir (0 none, 1 minus, 2 plus) is rewritten.
std::string CalcOffset(std::string_view rOffsetText, std::string_view rRxText, int& rShiftDir,
                       int rWarn, int rListType, int rNo);
std::string CalcOffset(std::string_view rOffsetText, std::string_view rRxText, int16_t& rShiftDir,
                       int rWarn, int rListType, int rNo);

// --- TV frequencies ------------------------------------------------------------------------
std::string FormatTVFre(std::string_view rText);  // "#0.0000" within 10.0..999.0
double ClampTVFre(double rFre);
double DefaultTVFre();

// --- Hyper bands and labels ----------------------------------------------------------------
void InitHyperBands();
void ParseHyperBand(const std::string& rText, int rBand);
int HyperBandOf(int rNo);                      // ((n - 1) mod 6) + 1
bool InHyperBand(double rFre, int rNo);
std::string HyperChannelLabel(int rNo);        // L-108 … R-400, HL-108 … HR-400
std::string HyperBandLowText(int rNo);         // "350 MHz"

// --- Shared rules --------------------------------------------------------------------------
// 0 inside 144..147.9975 and 430..449.9975 MHz, else rWn unchanged.
int WNInAmateurBand(std::string_view rRxText, int rWn);
// The message for a receive frequency that is no number.
std::string NotAFrequencyMessage();
// The model name shown for a product text (cut with TrimNullStr).
std::string ModelNameOf(std::string_view rProductText);
// The known model spelling the product text names ("TQ_406N" or "TQ-406N"), or "" for any
// other text; only such a name ever becomes part of a file name.
std::string KnownModelName(std::string_view rProductText);

}  // namespace tq
