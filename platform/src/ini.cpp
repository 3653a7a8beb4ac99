/*
 * Keeps a profile file as a list of UTF-8 lines and answers lookups by reading those lines, so
 * comments, blank lines and order survive a rewrite. Parse turns bytes into lines, Bytes turns
 * them back in the same encoding, and Save writes them out. An optional index maps folded names to
 * line numbers, and methods that change lines drop it first. The free functions at the end take a
 * path on each call: writes change the copy held by an open batch, or else load, change and save
 * at once, and reads prefer the held copy.
 */
#include "platform/ini.h"

#include <cstdint>
#include <utility>

#include "held_profiles.h"
#include "read_profiles.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kNone = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's text, as the parsing helpers below do, so a result lasts only
// as long as the line it came from.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The section name of a header line "[name]", or nothing.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  const std::size_t close = line.find(']');
  // Text after the bracket is ignored, and a header without one runs to the end of the line: "[
  // Main ] x" and "[Main" both give "Main".
  name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// Splits "key = value"; false for comments and lines without '='.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return false;
  // The first '=' splits the line, so "a=b=c" has key "a" and value "b=c". An empty value is
  // accepted, an empty key is not.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return !key.empty();
}

std::string_view Unquote(std::string_view v) {
  // Takes off one pair of matching quotes. The size check keeps a lone quote from counting as both
  // ends of a pair.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string_view FirstLine(std::string_view s) { return s.substr(0, s.find_first_of("\r\n")); }

// A bare file name lives in the settings folder.
std::string ProfilePath(std::string_view path) {
  if (path.find_first_of("/\\") == std::string_view::npos) return FullPath(kSysFolder, path);
  return std::string(path);
}

// RtlCharToInteger with base 0, which GetPrivateProfileInt applies to the value.
int LeadingInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (IsBlank(s[i]) || s[i] == '\r' || s[i] == '\n')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  unsigned base = 10;
  if (i + 1 < s.size() && s[i] == '0') {
    const char p = s[i + 1];
    if (p == 'x' || p == 'X') base = 16;
    if (p == 'o' || p == 'O') base = 8;
    if (p == 'b' || p == 'B') base = 2;
    if (base != 10) i += 2;
  }
  std::uint32_t v = 0;  // wraps at 32 bits, as stored values expect
  for (; i < s.size(); ++i) {
    const char c = s[i];
    unsigned d = 0;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else break;
    if (d >= base) break;
    v = v * base + d;
  }
  // Negated while unsigned, where wrapping is well defined: "-5" becomes 4294967291, which the
  // cast turns into -5.
  if (negative) v = 0u - v;
  return static_cast<int>(v);
}

}  // namespace

IniFile::IniFile(std::string_view path) : path_(path) { Load(); }

bool IniFile::Load() {
  index_.reset();
  lines_.clear();
  utf8_ = false;
  // A held copy may carry writes the disk does not have yet, so it is taken before the file is
  // read.
  if (HeldProfiles::Get().LoadHeld(*this)) return true;
  std::string bytes;
  if (!ReadFile(path_, bytes)) {
    // Tells a file that is there but cannot be read from one that is missing. Save refuses the
    // first, whose content would be lost, and may create the second.
    unreadable_ = !ResolvePath(path_).empty();
    return false;
  }
  Parse(bytes);
  return true;
}

void IniFile::Parse(std::string_view text) {
  index_.reset();
  lines_.clear();
  utf8_ = false;
  unreadable_ = false;
  // The byte order mark decides the encoding: with it lines are kept as they are, without it they
  // are converted from code page 1251. Bytes uses the same flag to go back.
  if (text.substr(0, kBom.size()) == kBom) {
    utf8_ = true;
    text.remove_prefix(kBom.size());
  }
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(i, end - i);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(utf8_ ? std::string(line) : FromCp1251(line));
    // Steps over the line break. Text ending in '\n' leaves the loop here, so "a\n" gives one line
    // and no empty one after it, and repeated saves do not grow the file.
    i = end + 1;
  }
}

bool IniFile::Save() const {
  if (unreadable_) return false;
  // The held copy must go first, or closing the batch would later write it over what is saved
  // here.
  HeldProfiles::Get().Forget(path_);
  return WriteFileWhenChanged(path_, Bytes());
}

std::string IniFile::Bytes() const {
  std::string text = Text();
  if (!utf8_) return ToCp1251(text);
  return std::string(kBom) + text;
}

std::string IniFile::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    // Each line gets CR LF, the last one too, whatever line ends the file was read with.
    text += "\r\n";
  }
  return text;
}

void IniFile::BuildIndex() {
  auto index = std::make_shared<LineIndex>();
  std::size_t header = kNone;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name, k, v;
    if (SectionName(lines_[i], name)) {
      header = i;
      // emplace keeps the first of equal names, which is also the one the line scan in FindSection
      // would return.
      index->sections.emplace(FoldNoCase(name), i);
    } else if (header != kNone && KeyValue(lines_[i], k, v)) {
      // The header's line number is part of the key, so equal key names in different sections stay
      // apart. Keys above the first header are left out, as no lookup by section reaches them.
      index->keys.emplace(std::make_pair(header, FoldNoCase(k)), i);
    }
  }
  index_ = std::move(index);
}

std::size_t IniFile::FindSection(std::string_view section) const {
  const std::string_view wanted = Trim(section);
  // With an index its answer is final, and a name it lacks is not searched for in the lines. It
  // must therefore be dropped whenever lines_ changes.
  if (index_) {
    const auto it = index_->sections.find(FoldNoCase(wanted));
    return it == index_->sections.end() ? kNone : it->second;
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name) && EqualsNoCase(name, wanted)) return i;
  }
  return kNone;
}

// One past the last line that belongs to the section whose header is at `header`.
std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  std::string_view name;
  while (i < lines_.size() && !SectionName(lines_[i], name)) ++i;
  return i;
}

std::size_t IniFile::FindKey(std::size_t header, std::string_view key) const {
  const std::string_view wanted = Trim(key);
  if (index_) {
    const auto it = index_->keys.find(std::make_pair(header, FoldNoCase(wanted)));
    return it == index_->keys.end() ? kNone : it->second;
  }
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    std::string_view k;
    std::string_view v;
    if (KeyValue(lines_[i], k, v) && EqualsNoCase(k, wanted)) return i;
  }
  return kNone;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue, std::size_t maxLength) const {
  std::string_view result = defaultValue;
  while (!result.empty() && IsBlank(result.back())) result.remove_suffix(1);
  const std::size_t header = FindSection(section);
  if (header != kNone) {
    const std::size_t line = FindKey(header, key);
    if (line != kNone) {
      std::string_view k;
      std::string_view v;
      KeyValue(lines_[line], k, v);
      // Blanks outside the quotes are already trimmed and those inside stay, so a line `k = " a "`
      // reads as " a " with both blanks. The default is not unquoted.
      result = Unquote(v);
    }
  }
  if (maxLength == std::string::npos) return std::string(result);
  return TruncateUtf8ForCp1251(result, maxLength);
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
  const std::string value = ReadString(section, key, "");
  // A missing key and an empty value both give the default, while text without leading digits
  // gives 0.
  if (value.empty()) return defaultValue;
  return LeadingInteger(value);
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != kNone; }

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(section);
  return header != kNone && FindKey(header, key) != kNone;
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    std::string_view name;
    if (!SectionName(line, name)) continue;
    bool seen = false;
    // Names differing only in case count as one, listed in the spelling that comes first.
    for (const std::string& n : names) seen = seen || EqualsNoCase(n, name);
    if (!seen) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> names;
  const std::size_t header = FindSection(section);
  if (header == kNone) return names;
  // Only the first section of that name is listed, the same one that ReadString and WriteString
  // use.
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    std::string_view k;
    std::string_view v;
    if (!KeyValue(lines_[i], k, v)) continue;
    bool seen = false;
    for (const std::string& n : names) seen = seen || EqualsNoCase(n, k);
    if (!seen) names.emplace_back(k);
  }
  return names;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  index_.reset();
  section = Trim(section);
  key = Trim(key);
  // Refuses names that would not read back as written: section "a]b" would come back as "a", key
  // "a=b" as key "a", and a key starting with ';' or '[' as a comment or a header.
  if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      key.front() == ';' || key.front() == '[') {
    return false;
  }
  const std::string line = std::string(key) + "=" + std::string(FirstLine(value));
  std::size_t header = FindSection(section);
  if (header == kNone) {
    std::string header(1, '[');
    header.append(section).push_back(']');
    lines_.push_back(std::move(header));
    lines_.push_back(line);
    return true;
  }
  const std::size_t existing = FindKey(header, key);
  if (existing != kNone) {
    // Keep the key as the file spells it.
    std::string_view k;
    std::string_view v;
    KeyValue(lines_[existing], k, v);
    // `k` points into the line being replaced. The new text is built in full before the
    // assignment, so the view is still valid when it is read.
    lines_[existing] = std::string(k) + "=" + std::string(FirstLine(value));
    return true;
  }
  // After the section's last non-blank line, so blank lines before the next section stay there.
  std::size_t at = SectionEnd(header);
  while (at > header + 1 && Trim(lines_[at - 1]).empty()) --at;
  // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, `at` goes from 3
  // back to 2, and the blank line moves down to 3.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  return true;
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
  index_.reset();
  const std::size_t header = FindSection(section);
  if (header == kNone) return false;
  const std::size_t line = FindKey(header, key);
  if (line == kNone) return false;
  // Removes the first match only; a later line with the same key in this section is then the one
  // found.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
  return true;
}

bool IniFile::EraseSection(std::string_view section) {
  index_.reset();
  const std::size_t header = FindSection(section);
  if (header == kNone) return false;
  // Everything up to the next header goes, including comments and blank lines.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  return true;
}

namespace {

// A read of a profile file: its held copy while a batch holds one, else the file as it is on disk.
template <class Read>
auto ReadProfile(std::string_view path, Read read) {
  const std::string file = ProfilePath(path);
  {
    HeldProfiles& held = HeldProfiles::Get();
    // Held through the read, since `copy` points into the map and another thread could close the
    // batch or forget the file. Find locks the same recursive mutex again.
    const auto lock = held.Lock();
    if (const IniFile* copy = held.Find(file)) return read(*copy);
  }
  if (const auto ini = ReadProfiles::Get().Read(file)) return read(*ini);
  // Without a file the read runs on an empty IniFile, so the caller gets its default by the usual
  // path.
  return read(IniFile());
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view path) {
  return ReadProfile(path, [&](const IniFile& ini) { return ini.ReadString(section, key, defaultValue); });
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view path) {
  return ReadProfile(path, [&](const IniFile& ini) { return ini.ReadInt(section, key, defaultValue); });
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view path) {
  const std::string file = ProfilePath(path);
  // In a batch the result says only whether the names were accepted, as the disk is written when
  // the batch closes. Where Hold gives nullptr, the change is saved at once below.
  if (IniFile* held = HeldProfiles::Get().Hold(file)) return held->WriteString(section, key, value);
  IniFile ini(file);
  return ini.WriteString(section, key, value) && ini.Save();
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key, std::string_view path) {
  const std::string file = ProfilePath(path);
  if (IniFile* held = HeldProfiles::Get().Hold(file)) {
    held->DeleteKey(section, key);  // nothing to remove is success, as on Windows
    return true;
  }
  IniFile ini(file);
  // Nothing was removed, so the file is left alone and the call succeeds, as in the held case.
  if (!ini.DeleteKey(section, key)) return true;
  return ini.Save();
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view path) {
  const std::string file = ProfilePath(path);
  if (IniFile* held = HeldProfiles::Get().Hold(file)) {
    held->EraseSection(section);
    return true;
  }
  IniFile ini(file);
  if (!ini.EraseSection(section)) return true;
  return ini.Save();
}

}  // namespace platform
