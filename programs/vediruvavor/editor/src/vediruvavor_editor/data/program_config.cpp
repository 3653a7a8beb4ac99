/*
 * Stores the program's settings as a compact byte sequence and reads them back. Bytes and Parse
 * must agree on the order: version, window flag, three texts, picture filter, then the fixed-field
 * flags per element type. Integers take four bytes, lowest first, and texts are Windows-1251
 * behind their length. The flag methods work on the same per-type lists that are stored.
 */
#include "vediruvavor_editor/data/program_config.h"

#include <cstring>

#include "platform/codepage.h"
#include "platform/files.h"

namespace vedit {
namespace {

// Exactly four characters are stored, without the closing zero.
constexpr char kVersion[] = "1.02";
constexpr std::int32_t kEndMark = -1;

void PutInt(std::vector<std::uint8_t>& out, std::int32_t v) {
  // Shifted as unsigned, so negative values keep their bit pattern; 300 is stored as 2C 01 00 00.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& utf8) {
  const std::string bytes = platform::ToCp1251(utf8);
  // The length counts converted bytes: a Cyrillic letter counts as one here, though it takes two
  // in UTF-8.
  PutInt(out, static_cast<std::int32_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// Int and Bytes leave the position unchanged when too few bytes remain. The vector is held by
// reference and must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool Int(std::int32_t& v) {
    if (at_ + 4 > bytes_.size()) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
    at_ += 4;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  bool Bytes(std::size_t n, std::string& out) {
    if (at_ + n > bytes_.size()) return false;
    out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return true;
  }
  bool Text(std::string& utf8) {
    std::int32_t n = 0;
    std::string bytes;
    // The sign is tested before the cast, as a negative length would turn into a huge size.
    if (!Int(n) || n < 0 || static_cast<std::size_t>(n) > CCfgVentBD::kMaxText || !Bytes(static_cast<std::size_t>(n), bytes))
      return false;
    utf8 = platform::FromCp1251(bytes);
    return true;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> CCfgVentBD::Bytes() const {
  std::vector<std::uint8_t> out(kVersion, kVersion + 4);
  out.push_back(maximized);
  PutText(out, databaseFolder);
  PutText(out, picture.file);
  PutText(out, picture.folder);
  PutInt(out, picture.filter);
  PutInt(out, kElementTypes);
  for (const auto& flags : fixedFlags) {
    PutInt(out, static_cast<std::int32_t>(flags.size()));
    for (const bool f : flags) out.push_back(f ? 1 : 0);
  }
  PutInt(out, kEndMark);
  return out;
}

// Stops at the first value that cannot be read: earlier fields keep what was read, later ones
// their former values.
void CCfgVentBD::Parse(const std::vector<std::uint8_t>& bytes) {
  Reader in(bytes);
  std::string version, flag;
  if (!in.Bytes(4, version) || !in.Bytes(1, flag)) return;  // every version is accepted
  maximized = static_cast<std::uint8_t>(flag[0]);
  if (!in.Text(databaseFolder) || !in.Text(picture.file) || !in.Text(picture.folder)) return;
  std::int32_t n = 0;
  if (!in.Int(picture.filter) || !in.Int(n) || n < 0 || n > kElementTypes) return;
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t m = 0;
    std::string raw;
    if (!in.Int(m) || m < 0 || !in.Bytes(static_cast<std::size_t>(m), raw)) return;
    for (const char b : raw) fixedFlags[static_cast<std::size_t>(i)].push_back(b != 0);
  }
}

// False only when the file cannot be read; incomplete content still gives true.
bool CCfgVentBD::Read(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadFile(path, bytes)) return false;
  Parse(bytes);
  return true;
}

bool CCfgVentBD::Write(const std::string& path) const { return platform::WriteFileAtomic(path, Bytes()); }

// Types count from 1, so type 1 uses list 0. A column without a stored flag is not fixed.
bool CCfgVentBD::IsFieldFixed(int type, int column) const {
  if (type < 1 || type > kElementTypes || column < 0) return false;
  const auto& flags = fixedFlags[static_cast<std::size_t>(type - 1)];
  return column < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(column)];
}

void CCfgVentBD::SetFieldFixed(int type, int column, bool value) {
  if (type < 1 || type > kElementTypes || column < 0) return;
  auto& flags = fixedFlags[static_cast<std::size_t>(type - 1)];
  if (column >= static_cast<int>(flags.size())) flags.push_back(value);  // grows by one, whatever column
  else flags[static_cast<std::size_t>(column)] = value;
}

// Pads with false and never shortens. Once it has run, SetFieldFixed finds a slot for every column
// below count.
void CCfgVentBD::EnsureFixedFlags(int type, int count) {
  if (type < 1 || type > kElementTypes) return;
  auto& flags = fixedFlags[static_cast<std::size_t>(type - 1)];
  while (static_cast<int>(flags.size()) < count) flags.push_back(false);
}

}  // namespace vedit
