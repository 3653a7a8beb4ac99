/*
 * Turns style maps into bytes and back, and keeps those bytes in a file. Write and Read hold the
 * common layout, while the Put and Get overloads handle one style of each kind and must mirror
 * each other field by field. SaveStyleFile goes through WriteStyles and compares with the bytes on
 * disk before writing; LoadStyleFile empties the map and fills it through ReadStyles. The outcome
 * is reported by return value: a bool for parsing, an enum for the file.
 */
#include "roda/styles/style_file.h"

#include <cstring>
#include <filesystem>

#include "libkit/archive.h"
#include "platform/file_attributes.h"
#include "platform/files.h"

namespace roda {
namespace {

constexpr std::size_t kPoleBytes = 40;
constexpr std::size_t kLadderBytes = 96;
constexpr std::size_t kShortestName = 1;

// Copying through memcpy lets a value sit at any offset of the raw record without alignment
// concerns. The bytes keep the machine's own order.
void PutInt(std::uint8_t* at, std::int32_t v) { std::memcpy(at, &v, sizeof v); }
void PutReal(std::uint8_t* at, double v) { std::memcpy(at, &v, sizeof v); }
std::int32_t GetInt(const std::uint8_t* at) {
  std::int32_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}
double GetReal(const std::uint8_t* at) {
  double v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void Put(libkit::ArchiveWriter& out, const CWallStyle& s) { s.Serialize(out); }
void Put(libkit::ArchiveWriter& out, const CPoleStyle& s) {
  // Zero-filled because the 4-byte hatch is followed by a gap at bytes 4 to 7. Left unset, the gap
  // could differ between runs and defeat the byte comparison in SaveStyleFile.
  std::uint8_t raw[kPoleBytes] = {};
  PutInt(raw, s.hatch);
  PutReal(raw + 8, s.hatchStep);
  PutReal(raw + 16, s.hatchAngle);
  PutReal(raw + 24, s.depth);
  PutReal(raw + 32, s.width);
  out.Bytes(raw, sizeof raw);
}
void Put(libkit::ArchiveWriter& out, const CLadderStyle& s) {
  // Five reals fill bytes 0 to 39, stepCount 40 to 43, a zeroed gap 44 to 47, five more reals 48
  // to 87, and the two options the last 8 bytes, 96 in all.
  std::uint8_t raw[kLadderBytes] = {};
  const double head[] = {s.rise, s.run, s.width, s.landing1, s.landing2};
  for (int i = 0; i < 5; ++i) PutReal(raw + 8 * i, head[i]);
  PutInt(raw + 40, s.stepCount);
  const double tail[] = {s.ruleMin, s.ruleMax, s.joint1, s.joint2, s.joint3};
  for (int i = 0; i < 5; ++i) PutReal(raw + 48 + 8 * i, tail[i]);
  PutInt(raw + 88, s.option1);
  PutInt(raw + 92, s.option2);
  out.Bytes(raw, sizeof raw);
}

bool Get(libkit::ArchiveReader& in, CWallStyle& s) { return s.Load(in); }
bool Get(libkit::ArchiveReader& in, CPoleStyle& s) {
  std::uint8_t raw[kPoleBytes];
  // The whole record is read before a field is assigned, so a short read leaves the style
  // untouched.
  if (!in.Bytes(raw, sizeof raw)) return false;
  s.hatch = GetInt(raw);
  s.hatchStep = GetReal(raw + 8);
  s.hatchAngle = GetReal(raw + 16);
  s.depth = GetReal(raw + 24);
  s.width = GetReal(raw + 32);
  return true;
}
bool Get(libkit::ArchiveReader& in, CLadderStyle& s) {
  std::uint8_t raw[kLadderBytes];
  if (!in.Bytes(raw, sizeof raw)) return false;
  // The order of these pointers must match the head and tail arrays in Put; swapping two would
  // exchange their values without any error.
  double* head[] = {&s.rise, &s.run, &s.width, &s.landing1, &s.landing2};
  for (int i = 0; i < 5; ++i) *head[i] = GetReal(raw + 8 * i);
  s.stepCount = GetInt(raw + 40);
  double* tail[] = {&s.ruleMin, &s.ruleMax, &s.joint1, &s.joint2, &s.joint3};
  for (int i = 0; i < 5; ++i) *tail[i] = GetReal(raw + 48 + 8 * i);
  s.option1 = GetInt(raw + 88);
  s.option2 = GetInt(raw + 92);
  return true;
}

// The fewest bytes a style of the kind takes.
constexpr std::size_t ShortestStyle(const CWallStyle*) { return 4; }
constexpr std::size_t ShortestStyle(const CPoleStyle*) { return kPoleBytes; }
constexpr std::size_t ShortestStyle(const CLadderStyle*) { return kLadderBytes; }

// The count goes first because Read needs it to know how many entries follow; each name precedes
// its style.
template <class T>
std::vector<std::uint8_t> Write(const StyleMap<T>& styles) {
  libkit::ArchiveWriter out;
  out.Count(static_cast<std::uint32_t>(styles.Size()));
  styles.ForEach([&](const std::string& name, const T& style) {
    out.Text(name);
    Put(out, style);
  });
  return out.Data();
}

template <class T>
bool Read(const std::vector<std::uint8_t>& data, StyleMap<T>& styles) {
  libkit::ArchiveReader in(data);
  std::uint32_t count = 0;
  if (!in.Count(count)) return false;
  // Refuses an impossible count before the loop starts. A pole entry takes at least 1 + 40 = 41
  // bytes, so 100 bytes left allow a count of 2 at most. Dividing avoids the overflow that
  // multiplying a large count could bring.
  if (count > in.Left() / (kShortestName + ShortestStyle(static_cast<T*>(nullptr)))) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    T style;
    // An entry reaches the map once both its parts have been read, so a break in the middle of one
    // adds nothing for it.
    if (!in.Text(name) || !Get(in, style)) return false;
    styles.Set(name, style);
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> WriteStyles(const StyleMap<CWallStyle>& styles) { return Write(styles); }
std::vector<std::uint8_t> WriteStyles(const StyleMap<CPoleStyle>& styles) { return Write(styles); }
std::vector<std::uint8_t> WriteStyles(const StyleMap<CLadderStyle>& styles) { return Write(styles); }
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CWallStyle>& styles) { return Read(data, styles); }
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CPoleStyle>& styles) { return Read(data, styles); }
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CLadderStyle>& styles) {
  return Read(data, styles);
}

template <class T>
StyleFileLoad LoadStyleFile(const std::string& path, StyleMap<T>& styles) {
  // ReadStyles adds to whatever the map holds, so the emptying happens here, before the file is
  // even tried.
  styles.Clear();
  std::vector<std::uint8_t> data;
  if (!platform::ReadFile(path, data)) return StyleFileLoad::kMissing;
  return ReadStyles(data, styles) ? StyleFileLoad::kLoaded : StyleFileLoad::kDamaged;
}

// The order of the tests matters: unchanged styles count as saved even when the file is read-only,
// and kReadOnly is returned when there is something different to write.
template <class T>
StyleFileSave SaveStyleFile(const std::string& path, const StyleMap<T>& styles) {
  const std::vector<std::uint8_t> data = WriteStyles(styles);
  // The same bytes are not written again: placing walls with no style changed leaves the file alone.
  if (std::vector<std::uint8_t> old; platform::ReadFile(path, old) && old == data) return StyleFileSave::kSaved;
  // A rename would replace a read-only file; the user's protection of the file is kept instead.
  if (const auto attributes = platform::FileAttributes(path); attributes && (*attributes & platform::kAttrReadOnly)) {
    return StyleFileSave::kReadOnly;
  }
  std::error_code ec;
  // The error code is not examined here: if the folder cannot be made, the write below fails and
  // gives kFailed.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return platform::WriteFileAtomic(path, data) ? StyleFileSave::kSaved : StyleFileSave::kFailed;
}

// The templates are defined in this source file, so other sources can link just to the kinds
// instantiated here. A new kind needs its lines here as well as its Put, Get and ShortestStyle
// overloads.
template StyleFileLoad LoadStyleFile(const std::string&, StyleMap<CWallStyle>&);
template StyleFileLoad LoadStyleFile(const std::string&, StyleMap<CPoleStyle>&);
template StyleFileLoad LoadStyleFile(const std::string&, StyleMap<CLadderStyle>&);
template StyleFileSave SaveStyleFile(const std::string&, const StyleMap<CWallStyle>&);
template StyleFileSave SaveStyleFile(const std::string&, const StyleMap<CPoleStyle>&);
template StyleFileSave SaveStyleFile(const std::string&, const StyleMap<CLadderStyle>&);

}  // namespace roda
