/*
 * Holds the band plan and the six hyper bands in namespace-level arrays, and checks and converts
 * frequencies against them. SetBandTexts picks one of two built-in plans, and ParseBandTexts
 * splits each band into receive and transmit edges in MHz. Every band lookup, clamp and snap reads
 * those edges, so a plan must be set first; InitHyperBands does the same for the hyper edges.
 * Typed texts pass through the Format functions, which clamp into a band and snap to the raster,
 * while the stored-form functions convert between MHz and fixed digit texts. Out-of-band cases may
 * show a message box as a side effect.
 */
#include "core/frequency_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/app_globals.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "platform/ui_seam.h"

namespace tq {

std::array<std::string, 4> gBandNames;
std::array<std::string, 4> gRxBandText;
std::array<std::string, 4> gTxBandText;
std::array<double, 4> gRxLow{}, gRxHigh{}, gTxLow{}, gTxHigh{};
std::array<std::string, 7> gHyperBandText;
std::array<std::string, 7> gHyperBandLow;
std::array<std::string, 7> gHyperBandHigh;

namespace {

constexpr const char* kEmptyStored = "FFFFFFFFF";
constexpr const char* kEmptyTVStored = "FFFFFFFF";
constexpr int64_t kUnitsPerMHz = 100000;  // stored frequencies count 10 Hz units

// Band type 1 selects the second plan and any other value the first; the two differ only in the
// transmit ranges of bands 0 and 3.
const std::array<std::array<const char*, 4>, 2> kBandPlans = {{
    {"Rx(108 - 180 MHz) Tx(136 - 174 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(400 - 523 MHz) Tx(400 - 490 MHz)"},
    {"Rx(108 - 180 MHz) Tx(144 - 146 MHz)", "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
     "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)", "Rx(400 - 523 MHz) Tx(430 - 440 MHz)"},
}};

const std::array<const char*, 6> kHyperBands = {"108 - 180 MHz", "220 - 260 MHz",
                                                "350 - 399.995 MHz", "400 - 523 MHz",
                                                "136 - 174 MHz", "400 - 490 MHz"};

// The text between rOpen and the next ")" ("" when rOpen is missing).
std::string Bracketed(const std::string& rText, const std::string& rOpen) {
  // With "Tx(" the text "Rx(108 - 180 MHz) Tx(136 - 174 MHz)" gives "136 - 174 MHz"; with no
  // closing bracket the rest of the text is taken.
  size_t start = rText.find(rOpen);
  if (start == std::string::npos) return "";
  start += rOpen.size();
  size_t end = rText.find(')', start);
  return rText.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

double NumberOr0(std::string_view rText) {
  double value = 0;
  return ReadsAsNumber(rText, value) ? value : 0.0;
}

// "low - high MHz": the lower edge before the first blank, the upper edge between the
// second and the third blank.
void SplitEdges(const std::string& rText, double& rLow, double& rHigh) {
  // For "350 - 399.995 MHz" the blanks sit at 3, 5 and 13, giving 350 and the seven characters
  // 399.995; with fewer than two blanks the upper edge is 0.
  size_t b1 = rText.find(' ');
  size_t b2 = b1 == std::string::npos ? b1 : rText.find(' ', b1 + 1);
  size_t b3 = b2 == std::string::npos ? b2 : rText.find(' ', b2 + 1);
  rLow = NumberOr0(rText.substr(0, b1));
  rHigh = b2 == std::string::npos ? 0.0
                                  : NumberOr0(rText.substr(b2 + 1, b3 == std::string::npos
                                                                       ? std::string::npos
                                                                       : b3 - b2 - 1));
}

// The shortest decimal text of a number (108, 399.995).
std::string PlainNumber(double rValue) { return FormatNumber(rValue, "0.#########"); }

bool InBand(double rFre, double rLow, double rHigh) { return rLow <= rFre && rFre <= rHigh; }

int64_t Units(double rFre) { return RoundHalfEven(rFre * kUnitsPerMHz); }

void OutOfBandWarning(int rWarn) {
  if (rWarn != 0) MsgBox(GetLangText(2001), kMsgOkOnly + kMsgExclamation);
}

// The hyper edges are kept as text and read back on each call; a band that InitHyperBands never
// filled reads as 0.
double HyperLow(int rNo) { return NumberOr0(gHyperBandLow[HyperBandOf(rNo)]); }
double HyperHigh(int rNo) { return NumberOr0(gHyperBandHigh[HyperBandOf(rNo)]); }

// Transmit bands are searched from band 3 down and receive bands from 0 up, so overlapping bands
// pick different bases; outside every band the base is 0. A value on neither the 2.5 kHz nor the
// 6.25 kHz raster drops to the 2.5 kHz step below: 145.1230 in receive band 0 is 3712300 units
// above 108, leaving remainders of 50 and 425, so it becomes 145.1225.
double Snap(double rFre, bool rTx) {
  int64_t base = 0;
  if (rTx) {
    for (int i = 3; i >= 0; --i)
      if (InBand(rFre, gTxLow[i], gTxHigh[i])) { base = Units(gTxLow[i]); break; }
  } else {
    for (int i = 0; i < 4; ++i)
      if (InBand(rFre, gRxLow[i], gRxHigh[i])) { base = Units(gRxLow[i]); break; }
  }
  int64_t c = Units(rFre);
  int64_t d = (c - base) % 250;  // 2.5 kHz
  int64_t e = (c - base) % 625;  // 6.25 kHz
  return double(d != 0 && e != 0 ? c - d : c) / kUnitsPerMHz;
}

// The warning shows before the search, whatever the result. Only a strictly closer edge replaces
// the current one, so a tie keeps the earlier edge: 200 MHz against the first plan's receive edges
// is 20 from both 180 and 220 and gives 180.
double NearestEdge(double rFre, int rWarn, const std::array<double, 4>& rLow,
                   const std::array<double, 4>& rHigh) {
  OutOfBandWarning(rWarn);
  double best = rLow[0];
  double bestDistance = std::fabs(rFre - best);
  for (int i = 0; i < 4; ++i) {
    for (double edge : {rLow[i], rHigh[i]}) {
      double distance = std::fabs(rFre - edge);
      if (distance < bestDistance) {
        best = edge;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// The 9-digit stored form of a value in MHz, rounded in its decimal form (halves away
// from zero) and kept within 9 digits.
std::string StoredDigits(double rMHz, int rIntDigits, int rDecimals) {
  // Non-positive and NaN values become 0, and larger values stop at the widest value the digits
  // hold (9999.99999 for 4 and 5); 145.125 is formatted as "0145.12500" and loses its point,
  // giving "014512500".
  double limit = std::pow(10.0, rIntDigits) - std::pow(10.0, -rDecimals);
  if (!(rMHz > 0)) rMHz = 0;
  if (rMHz > limit) rMHz = limit;
  std::string pattern = std::string(rIntDigits, '0') + "." + std::string(rDecimals, '0');
  std::string text = FormatNumber(rMHz, pattern);
  if (size_t point = text.find('.'); point != std::string::npos) text.erase(point, 1);
  return text;
}

}  // namespace

// A stored frequency text is a number written out in digits: an exponent ("1e300", which a
// damaged file can hold) is no stored form, so such a text counts as not numeric.
bool ReadsAsStoredNumber(std::string_view rText, double& rValue) {
  return rText.find_first_of("eE") == std::string_view::npos && ReadsAsNumber(rText, rValue);
}
bool ReadsAsStoredNumber(std::string_view rText) {
  double ignored;
  return ReadsAsStoredNumber(rText, ignored);
}

// --- Band plan ---------------------------------------------------------------------------------

void SetBandTexts(int rBandType) {
  const auto& plan = kBandPlans[rBandType == 1 ? 1 : 0];
  for (int i = 0; i < 4; ++i) gBandNames[i] = plan[i];
  ParseBandTexts();
}

void ParseBandTexts() {
  for (int i = 0; i < 4; ++i) ParseBandText(gBandNames[i], i);
}

void ParseBandText(const std::string& rText, int rBand) {
  if (rBand < 0 || rBand > 3) return;
  gRxBandText[rBand] = Bracketed(rText, "Rx(");
  gTxBandText[rBand] = Bracketed(rText, "Tx(");
  SplitEdges(gRxBandText[rBand], gRxLow[rBand], gRxHigh[rBand]);
  SplitEdges(gTxBandText[rBand], gTxLow[rBand], gTxHigh[rBand]);
}

// Unlike kBandPlans, only the first and last lines carry a transmit range, and nothing in this
// file parses this text.
std::string BandPlanText(int rBandType) {
  if (rBandType == 1)
    return "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
           "Rx(400 - 523 MHz) Tx(430 - 440 MHz)";
  return "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399.995 MHz)\r\n"
         "Rx(400 - 523 MHz) Tx(400 - 490 MHz)";
}

int BandIndexOfFre(std::string_view rText) {
  double f;
  // The text is cut at a zero character and at trailing blanks first, so a raw fixed-length field
  // can be passed; overlapping bands resolve to the lowest index.
  if (!ReadsAsNumber(TrimNullStr(rText), f)) return 4;
  for (int i = 0; i < 4; ++i)
    if (InBand(f, gRxLow[i], gRxHigh[i])) return i;
  return 4;
}

bool InRxBand0Or3(double rFre) {
  return InBand(rFre, gRxLow[0], gRxHigh[0]) || InBand(rFre, gRxLow[3], gRxHigh[3]);
}

bool IsTxFre(double rFre) { return InBand(rFre, 136, 174) || InBand(rFre, 400, 490); }

// --- Stored and shown forms ----------------------------------------------------------------------

std::string FreTextToStored(std::string_view rText) {
  // A text with no point is cut to whole MHz; a text that is no number stores as "000000000".
  if (rText.empty()) return "";
  double value = NumberOr0(rText);
  if (rText.find('.') == std::string_view::npos) value = std::trunc(value);  // whole MHz
  return StoredDigits(value, 4, 5);
}

namespace {
// A stored frequency or offset as shown: its first four characters, a point, then the rest,
// in rPattern; rEmpty for the empty text and "FFFFFFFFF"; a text that does not read as a
// number says so and gives rFallback.
std::string StoredToShown(std::string_view rStored, const char* rPattern, const std::string& rEmpty,
                          const std::string& rFallback) {
  std::string stored = TrimNullStr(rStored);
  if (stored.empty() || stored == kEmptyStored) return rEmpty;
  double value;
  // "014512500" is read as "0145.12500", that is 145.125, and shown as "145.12500"; clamping the
  // substring start keeps a text shorter than four characters from throwing.
  if (ReadsAsStoredNumber(stored) &&
      ReadsAsStoredNumber(stored.substr(0, 4) + "." + stored.substr(std::min<size_t>(4, stored.size())), value))
    return FormatNumber(value, rPattern);
  // A text whose split form does not read, such as one that already holds a point, is instead
  // taken as a count of 10 Hz units.
  if (ReadsAsStoredNumber(stored, value)) return FormatNumber(value / kUnitsPerMHz, rPattern);  // holds a point
  MsgBox("Not IsNumeric");
  return rFallback;
}
}  // namespace

std::string StoredToFreText(std::string_view rStored) {
  return StoredToShown(rStored, "000.00000", "", PlainNumber(gRxLow[0]));
}

std::string StoredToOffsetText(std::string_view rStored) {
  return StoredToShown(rStored, "0.00000", "0.00000", "0.00000");
}

std::string TVFreTextToStored(std::string_view rText) {
  if (rText.empty()) return "";
  double value;
  // Unlike FreTextToStored, a text that is no number stores as the empty TV marker rather than as
  // zeros; 108 stores as "01080000".
  if (!ReadsAsNumber(rText, value)) return kEmptyTVStored;
  return StoredDigits(value, 4, 4);
}

std::string TVStoredToFreText(std::string_view rStored) {
  std::string stored = TrimNullStr(rStored);
  if (stored.empty() || stored == kEmptyTVStored) return "";
  double value;
  if (!ReadsAsStoredNumber(stored, value)) {
    MsgBox("Not IsNumeric");
    return FormatNumber(10.0, "#0.0000");
  }
  if (stored.find('.') != std::string::npos) return stored;
  // Eight characters are split after four digits: "01080000" reads as 0108.0000 and shows as
  // "108.0000". Texts of other lengths are read as MHz directly.
  if (stored.size() == 8) return FormatNumber(NumberOr0(stored.substr(0, 4) + "." + stored.substr(4)), "#0.0000");
  return FormatNumber(value, "#0.0000");
}

// --- Raster, band check and defaults -------------------------------------------------------------

double SnapRxFre(double rFre) { return Snap(rFre, false); }
double SnapTxFre(double rFre) { return Snap(rFre, true); }

namespace {
// Clamping over the receive or the transmit bands: snapped inside a band, else the nearest
// edge (hyper lists: the hyper band of the channel number).
double Clamp(double rFre, int rWarn, int rListType, int rNo, bool rTx) {
  const auto& low = rTx ? gTxLow : gRxLow;
  const auto& high = rTx ? gTxHigh : gRxHigh;
  if (!IsListKind(rListType)) return 0;
  if (IsHyperList(ListKind(rListType)))
    return InHyperBand(rFre, rNo) ? Snap(rFre, rTx) : NearestHyperBandEdge(rFre, rWarn, rNo);
  for (int i = 0; i < 4; ++i)
    if (InBand(rFre, low[i], high[i])) return Snap(rFre, rTx);
  return NearestEdge(rFre, rWarn, low, high);
}
}  // namespace

double ClampRxFre(double rFre, int rWarn, int rListType, int rNo) {
  return Clamp(rFre, rWarn, rListType, rNo, false);
}

double ClampTxFre(double rFre, int rWarn, int rListType, int rNo) {
  return Clamp(rFre, rWarn, rListType, rNo, true);
}

double NearestRxBandEdge(double rFre, int rWarn) { return NearestEdge(rFre, rWarn, gRxLow, gRxHigh); }
double NearestTxBandEdge(double rFre, int rWarn) { return NearestEdge(rFre, rWarn, gTxLow, gTxHigh); }

double NearestHyperBandEdge(double rFre, int rWarn, int rNo) {
  OutOfBandWarning(rWarn);
  double low = HyperLow(rNo), high = HyperHigh(rNo);
  // A tie goes to the upper edge: 144 MHz in hyper band 1 (108 to 180) is 36 from each edge and
  // gives 180.
  return std::fabs(rFre - low) < std::fabs(rFre - high) ? low : high;
}

double DefaultRxFre(int rWarn, int rListType, int rNo) {
  OutOfBandWarning(rWarn);
  if (IsListKind(rListType)) return IsHyperList(ListKind(rListType)) ? HyperLow(rNo) : gRxLow[0];
  return 0;
}

double DefaultTxFre(int rWarn, int rListType, int rNo) {
  OutOfBandWarning(rWarn);
  if (IsListKind(rListType)) return IsHyperList(ListKind(rListType)) ? HyperLow(rNo) : gTxLow[0];
  return 0;
}

std::string FormatRxFre(std::string_view rText, int rWarn, int rListType, int rNo) {
  double f;
  double result = ReadsAsNumber(rText, f) ? ClampRxFre(f, rWarn, rListType, rNo)
                                          : DefaultRxFre(rWarn, rListType, rNo);
  return FormatNumber(result, "000.00000");
}

std::string FormatTxFre(std::string_view rText, int rWarn, int rListType, int rNo) {
  double f;
  double result = ReadsAsNumber(rText, f) ? ClampTxFre(f, rWarn, rListType, rNo)
                                          : DefaultTxFre(rWarn, rListType, rNo);
  return FormatNumber(result, "000.00000");
}

std::string FormatFre(std::string_view rText, int rIsRx, int rWarn) {
  return rIsRx != 0 ? FormatRxFre(rText, rWarn, 0, 0) : FormatTxFre(rText, rWarn, 0, 0);
}

std::string CalcOffset(std::string_view rOffsetText, std::string_view rRxText, int& rShiftDir,
                       int rWarn, int rListType, int rNo) {
  double offset, rx;
  if (!ReadsAsNumber(rOffsetText, offset) || !ReadsAsNumber(rRxText, rx)) return "000.00000";
  // A direction other than minus or plus (only from a damaged file) counts as simplex.
  double tx = rShiftDir == 1 ? rx - offset : rShiftDir == 2 ? rx + offset : rx;
  // Formatting and reading back cuts the clamped value to five decimals before the units are
  // compared.
  tx = NumberOr0(FormatNumber(ClampTxFre(tx, rWarn, rListType, rNo), "000.00000"));
  int band = 0;
  for (int i = 0; i < 4; ++i)
    if (InBand(rx, gRxLow[i], gRxHigh[i])) { band = i; break; }
  // The transmit frequency must also lie in the transmit band matching the receive frequency's
  // band (band 0 when the receive frequency is in none); otherwise it becomes that band's lower
  // edge.
  if (!InBand(tx, gTxLow[band], gTxHigh[band])) tx = gTxLow[band];
  // Direction and offset are derived again from the final pair: with the second plan, receive
  // 145.5 plus 5 gives 150.5, which is clamped to the edge 146, so the result is plus and
  // "000.50000".
  int64_t difference = Units(tx) - Units(rx);
  rShiftDir = difference == 0 ? 0 : difference < 0 ? 1 : 2;
  // When both land on the same frequency, the direction becomes none but the typed offset is
  // returned.
  if (rShiftDir == 0) return FormatNumber(offset, "000.00000");
  return FormatNumber(double(std::llabs(difference)) / kUnitsPerMHz, "000.00000");
}

std::string CalcOffset(std::string_view rOffsetText, std::string_view rRxText, int16_t& rShiftDir,
                       int rWarn, int rListType, int rNo) {
  int shift = rShiftDir;
  std::string result = CalcOffset(rOffsetText, rRxText, shift, rWarn, rListType, rNo);
  rShiftDir = int16_t(shift);
  return result;
}

// --- TV frequencies --------------------------------------------------------------------------------

std::string FormatTVFre(std::string_view rText) {
  double f;
  return FormatNumber(ReadsAsNumber(rText, f) ? ClampTVFre(f) : DefaultTVFre(), "#0.0000");
}

double ClampTVFre(double rFre) {
  // The limits come from gTVFreLow and gTVFreHigh, both included; any value outside always warns,
  // because the flag is fixed to 1.
  if (rFre < gTVFreLow) {
    OutOfBandWarning(1);
    return gTVFreLow;
  }
  if (rFre <= gTVFreHigh) return rFre;
  OutOfBandWarning(1);
  return gTVFreHigh;
}

double DefaultTVFre() {
  OutOfBandWarning(1);
  return gTVFreLow;
}

// --- Hyper bands and labels ------------------------------------------------------------------------

void InitHyperBands() {
  for (int band = 1; band <= 6; ++band) {
    gHyperBandText[band] = kHyperBands[band - 1];
    ParseHyperBand(gHyperBandText[band], band);
  }
}

void ParseHyperBand(const std::string& rText, int rBand) {
  if (rBand < 1 || rBand > 6) return;
  double low, high;
  SplitEdges(rText, low, high);
  // Edges are kept as plain numbers such as "108" or "399.995", which also feed the channel
  // labels; the band text itself is stored by the caller.
  gHyperBandLow[rBand] = PlainNumber(low);
  gHyperBandHigh[rBand] = PlainNumber(high);
}

int HyperBandOf(int rNo) {
  // The correction handles the negative remainders of negative numbers: 0 gives -1, then 5, so
  // band 6; 7 gives band 1.
  int band = (rNo - 1) % 6;
  return (band < 0 ? band + 6 : band) + 1;
}

bool InHyperBand(double rFre, int rNo) { return InBand(rFre, HyperLow(rNo), HyperHigh(rNo)); }

std::string HyperChannelLabel(int rNo) {
  if (rNo < 1 || rNo > 12) return "";
  static const char* const kPrefix[] = {"L-", "L-", "L-", "L-", "R-", "R-"};
  // Channels 1 to 4 and 7 to 10 start with "L-", the rest with "R-", and 7 to 12 add "H": channel
  // 8 is hyper band 2, giving "HL-220".
  std::string prefix = kPrefix[(rNo - 1) % 6];
  if (rNo > 6) prefix = "H" + prefix;
  return prefix + gHyperBandLow[HyperBandOf(rNo)];
}

std::string HyperBandLowText(int rNo) { return gHyperBandLow[HyperBandOf(rNo)] + " MHz"; }

// --- Shared rules -------------------------------------------------------------------------------------

int WNInAmateurBand(std::string_view rRxText, int rWn) {
  double x;
  if (rRxText.empty() || !ReadsAsNumber(TrimNullStr(rRxText), x)) return rWn;
  if (InBand(x, 144, 147.9975) || InBand(x, 430, 449.9975)) return 0;
  return rWn;
}

std::string ModelNameOf(std::string_view rProductText) {
  // "TQ-406N" is its own model name, and so is every other product text.
  return TrimNullStr(rProductText);
}

std::string KnownModelName(std::string_view rProductText) {
  std::string text = TrimNullStr(rProductText);
  for (const char* known : {"TQ_406N", "TQ-406N"})
    if (text == known) return text;
  return "";
}

std::string NotAFrequencyMessage() {
  // When the MSG section has no entry 9103, the built-in English text is used.
  std::string text = GetLangSectionText("MSG", "9103");
  return text.empty() ? "The frequency must be a number, for example 145.125." : text;
}

}  // namespace tq
