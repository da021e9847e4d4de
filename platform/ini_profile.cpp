#include "platform/ini_profile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/file_io.h"
#include "platform/text_case.h"

namespace tq {
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::vector<std::string> ReadLines(const std::string& rPath) {
  std::vector<std::string> lines;
  std::ifstream in(rPath, std::ios::binary);
  if (!in) return lines;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 mark
    first = false;
    lines.push_back(line);
  }
  return lines;
}

// Section name of a "[name]" line, or false when the line is no section header.
bool SectionOf(const std::string& rLine, std::string& rName) {
  std::string t = Trim(rLine);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  rName = Trim(t.substr(1, close - 1));
  return true;
}

// Key of a "key=value" line, or false for comments and other lines.
bool KeyOf(const std::string& rLine, std::string& rKey, std::string& rValue) {
  std::string t = Trim(rLine);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  rKey = Trim(t.substr(0, eq));
  rValue = Trim(t.substr(eq + 1));
  return true;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& rSection, const std::string& rKey,
                                    const std::string& rDefault, const std::string& rPath) {
  bool inSection = false;
  for (const std::string& line : ReadLines(rPath)) {
    std::string name, key, value;
    if (SectionOf(line, name)) {
      inSection = SameTextAnyCase(name, rSection);
    } else if (inSection && KeyOf(line, key, value) && SameTextAnyCase(key, rKey)) {
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return rDefault;
}

bool WritePrivateProfileString(const std::string& rSection, const std::string& rKey,
                               const std::string& rValue, const std::string& rPath) {
  std::vector<std::string> lines = ReadLines(rPath);
  bool inSection = false, sectionSeen = false;
  size_t insertAt = lines.size();
  bool written = false;
  for (size_t i = 0; i < lines.size() && !written; ++i) {
    std::string name, key, value;
    if (SectionOf(lines[i], name)) {
      if (inSection) break;  // end of our section: insert before the next one
      inSection = SameTextAnyCase(name, rSection);
      if (inSection) {
        sectionSeen = true;
        insertAt = i + 1;
      }
    } else if (inSection) {
      if (KeyOf(lines[i], key, value) && SameTextAnyCase(key, rKey)) {
        lines[i] = key + "=" + rValue;
        written = true;
      } else if (!Trim(lines[i]).empty()) {
        insertAt = i + 1;
      }
    }
  }
  if (!written) {
    if (!sectionSeen) {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + rSection + "]");
      insertAt = lines.size();
    }
    lines.insert(lines.begin() + static_cast<long>(insertAt), rKey + "=" + rValue);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::string error;
  return WriteWholeFile(rPath, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace tq
