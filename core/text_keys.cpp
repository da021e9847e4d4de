#include "core/text_keys.h"

#include <algorithm>
#include <charconv>

namespace tq {
namespace {

constexpr const char* kOther = "OTHER";
constexpr const char* kOption = "OPTION";
constexpr const char* kMsg = "MSG";

// Keys first to last of a section, both included.
struct KeyRange {
  const char* section;
  int first;
  int last;
};

// Grouped by the window or the messages that show them.
constexpr KeyRange kKeyRanges[] = {
    // The windows' font (name, size) and the common OK and Cancel.
    {kOther, 20, 21}, {kOther, 101, 102},
    // Main window: menus and tool bar tips.
    {kOther, 1000, 1006}, {kOther, 1010, 1011}, {kOther, 1020, 1033}, {kOther, 1036, 1036},
    {kOther, 1040, 1043}, {kOther, 1050, 1052}, {kOther, 1060, 1061}, {kOther, 1070, 1073},
    {kOther, 1804, 1804}, {kOther, 2401, 2401}, {kOther, 2601, 2601}, {kOther, 3301, 3301},
    {kOther, 8001, 8001},
    // Main window: grid headings, the words of its cells, its caption and its tree.
    {kOther, 3006, 3006}, {kOther, 1101, 1101}, {kOther, 1140, 1140}, {kOther, 1103, 1104},
    {kOther, 1106, 1110}, {kOther, 1112, 1113}, {kOther, 1117, 1117}, {kOther, 4032, 4032},
    {kOther, 1200, 1201}, {kOther, 1204, 1206}, {kOther, 1221, 1221}, {kOther, 1755, 1755},
    {kOther, 4031, 4031}, {kOther, 7060, 7060}, {kOther, 2012, 2012},
    {kOther, 5070, 5073}, {kOther, 5021, 5021}, {kOther, 5023, 5025}, {kOther, 2400, 2400},
    {kOther, 2600, 2600}, {kOther, 5804, 5804}, {kOther, 3300, 3300}, {kOther, 5028, 5028},
    {kOther, 8000, 8000},
    // Main window: the hyper settings frame.
    {kOther, 7001, 7010}, {kOther, 7020, 7038}, {kOther, 7050, 7057}, {kOther, 7061, 7063},
    {kOther, 7070, 7073}, {kOther, 1750, 1752},
    // Serial port, language, about, band variant and password dialogs.
    {kOther, 1401, 1402}, {kOther, 1501, 1503}, {kOther, 2100, 2101}, {kOther, 2200, 2200},
    {kOther, 2300, 2302}, {kOther, 3100, 3101},
    // Warnings and results of the radio link.
    {kOther, 2001, 2008},
    // Communication book and notes dialogs.
    {kOther, 1800, 1803}, {kOther, 3007, 3007}, {kOther, 1015, 1015},
    // Single-channel editor.
    {kOther, 1300, 1300}, {kOther, 1102, 1102}, {kOther, 1105, 1105}, {kOther, 1111, 1111},
    {kOther, 1114, 1115}, {kOther, 1207, 1207}, {kOther, 1210, 1210}, {kOther, 1301, 1301},
    {kOther, 4020, 4024}, {kOther, 4026, 4026}, {kOther, 4030, 4030}, {kOther, 4075, 4082},
    // DTMF dialog and its code composer.
    {kOther, 1602, 1612}, {kOther, 1620, 1622}, {kOther, 3001, 3003}, {kOther, 1756, 1756},
    {kOther, 1780, 1780}, {kOther, 1650, 1651}, {kOther, 1653, 1653},
    // Options dialog.
    {kOther, 1701, 1725}, {kOther, 1730, 1745}, {kOther, 1747, 1749}, {kOther, 1753, 1754},
    {kOther, 1758, 1764}, {kOther, 1767, 1774}, {kOther, 1781, 1798}, {kOther, 1850, 1852},
    {kOther, 8010, 8013}, {kOther, 8100, 8101},
    // Alert and scan dialogs.
    {kOther, 2602, 2615}, {kOther, 2630, 2636}, {kOther, 2402, 2413}, {kOther, 2430, 2439},
    // 5-Tone dialogs.
    {kOther, 3004, 3005}, {kOther, 3102, 3104},
    // Batch editor.
    {kOther, 4000, 4008}, {kOther, 4010, 4014}, {kOther, 4016, 4019}, {kOther, 4025, 4025},
    {kOther, 4027, 4028}, {kOther, 4040, 4046}, {kOther, 4050, 4059}, {kOther, 4070, 4074},
    {kOther, 4084, 4085}, {kOther, 4099, 4099},
    // Printout.
    {kOther, 3009, 3009},
    // DTMF, code composer, 2-Tone and 5-Tone dialogs.
    {kOption, 60024, 60025}, {kOption, 60043, 60059}, {kOption, 60061, 60064},
    {kOption, 60069, 60077}, {kOption, 60079, 60082}, {kOption, 60084, 60088},
    {kOption, 60093, 60093}, {kOption, 60095, 60100}, {kOption, 60300, 60316},
    {kOption, 60318, 60318}, {kOption, 60350, 60350},
    // Messages: changed data, damaged values, frequencies.
    {kMsg, 9001, 9001}, {kMsg, 9101, 9103},
    // Messages of the files: versions left by a save, the reasons a file is refused.
    {kMsg, 9200, 9207}, {kMsg, 9210, 9248},
    // ... and a save of another copy of the program that a finish completed meanwhile.
    {kMsg, 9295, 9298},
    // Messages of the writes: what stood in their way, a settings file not written, a name no
    // printout may be written to.
    {kMsg, 9275, 9282}, {kMsg, 9285, 9290},
    // Messages of the print job: why a printout failed.
    {kMsg, 9500, 9507},
    // Messages of the language files and the help file.
    {kMsg, 9260, 9265}, {kMsg, 9400, 9400}, {kMsg, 9402, 9402},
    // Messages of the serial port.
    {kMsg, 9300, 9305}, {kMsg, 9310, 9310},
};

// Keys that are no numbers. Plain characters, so that the table is a constant that every
// compiler builds (a std::string is no constant of a table in every standard library).
struct WordKey {
  const char* section;
  const char* key;
};
constexpr WordKey kWordKeys[] = {
    {kMsg, "900C"},  // the 5-Tone own ID is too short
};

int NumberOf(const std::string& rKey) {
  int number = 0;
  const auto [end, error] = std::from_chars(rKey.data(), rKey.data() + rKey.size(), number);
  return error == std::errc() && end == rKey.data() + rKey.size() ? number : -1;
}

}  // namespace

bool IsListedKey(const std::string& rSection, const std::string& rKey) {
  const int number = NumberOf(rKey);
  if (number >= 0)
    return std::any_of(std::begin(kKeyRanges), std::end(kKeyRanges), [&](const KeyRange& rRange) {
      return rSection == rRange.section && number >= rRange.first && number <= rRange.last;
    });
  return std::any_of(std::begin(kWordKeys), std::end(kWordKeys),
                     [&](const WordKey& rListed) { return rSection == rListed.section && rKey == rListed.key; });
}

const std::vector<TextKey>& ListedKeys() {
  static const std::vector<TextKey> keys = [] {
    std::vector<TextKey> all;
    for (const KeyRange& range : kKeyRanges)
      for (int key = range.first; key <= range.last; ++key) all.push_back({range.section, std::to_string(key)});
    for (const WordKey& key : kWordKeys) all.push_back({key.section, key.key});
    return all;
  }();
  return keys;
}

}  // namespace tq
