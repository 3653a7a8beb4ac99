#include "symdoc/msk/material_db.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/numtext.h"

namespace symdoc {
namespace {

constexpr std::string_view kKdbTable = "TABLE", kKdbRecord = "RECORD", kKdbEnd = "END";
constexpr char kKdbMark = '$', kKdbValueSeparator = '|';
constexpr int kKdbDigits = 6;

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The text between the first and the last mark; false without two marks.
bool BetweenMarks(std::string_view line, std::string_view& inside) {
  const std::size_t first = line.find(kKdbMark), last = line.rfind(kKdbMark);
  if (first == std::string_view::npos || last == first) return false;
  inside = line.substr(first + 1, last - first - 1);
  return true;
}

class KdbLines {
 public:
  explicit KdbLines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (at_ > text_.size() || (at_ == text_.size() && !text_.empty() && text_.back() == '\n')) return false;
    if (text_.empty()) return false;
    const std::size_t end = text_.find('\n', at_);
    line = Trimmed(text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_));
    at_ = end == std::string_view::npos ? text_.size() + 1 : end + 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

int ParseMaterialDb(std::string_view text, MaterialTableList& tables, bool* complete) {
  if (complete) *complete = true;
  KdbLines lines(text);
  std::string_view line;
  int groups = 0;
  bool pending = lines.Next(line);
  for (;;) {
    // The next group: lines up to one starting with TABLE are passed over.
    while (pending && line.substr(0, kKdbTable.size()) != kKdbTable) pending = lines.Next(line);
    if (!pending) return groups;
    std::string_view name;
    if (!BetweenMarks(line, name) || name.empty()) {
      if (complete) *complete = false;
      return groups;
    }
    CMaterialTable table{platform::FromCp1251(name), {}};
    for (;;) {
      pending = lines.Next(line);
      if (!pending || line == kKdbEnd) break;
      std::string_view inside;
      if (line.find(kKdbRecord) == std::string_view::npos || !BetweenMarks(line, inside) || inside.empty()) break;
      const std::size_t mark = inside.find(kKdbMark);
      if (mark == std::string_view::npos) continue;
      std::string_view rest = inside.substr(mark + 1);
      if (rest.find(kKdbMark) != std::string_view::npos) continue;
      CMaterialRecord record{platform::FromCp1251(inside.substr(0, mark)), {}};
      bool inRange = true;
      for (;;) {
        const std::size_t bar = rest.find(kKdbValueSeparator);
        const std::string_view piece = rest.substr(0, bar);
        if (!piece.empty()) {
          double value = 0;
          platform::ParseLeadingDouble(piece, value);
          // A value beyond a double's range (1e999) could not be written back as it stands.
          if (!std::isfinite(value)) inRange = false;
          record.values.push_back(value);
        }
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
      }
      // Such a record is damage: it is left out and the file counts as not read whole, so it is kept.
      if (!inRange) {
        if (complete) *complete = false;
        continue;
      }
      table.records.push_back(std::move(record));
    }
    tables.push_back(std::move(table));
    ++groups;
    // A line that ended the group early is looked at again as the start of the next search.
    if (pending && line == kKdbEnd) pending = lines.Next(line);
  }
}

std::string FormatMaterialDb(const MaterialTableList& tables) {
  std::string out;
  for (const CMaterialTable& t : tables) {
    out += "TABLE $" + platform::ToCp1251(t.name) + "$\r\n";
    for (const CMaterialRecord& r : t.records) {
      out += "RECORD $" + platform::ToCp1251(r.name) + "$";
      for (std::size_t i = 0; i < r.values.size(); ++i) {
        if (i > 0) out += kKdbValueSeparator;
        out += platform::FormatGKeepPoint(r.values[i], kKdbDigits);
      }
      out += "$\r\n";
    }
    out += "END\r\n";
  }
  return out;
}

CSMDB::~CSMDB() { Close(); }

bool CSMDB::Open(const std::string& file, Mode how) {
  Close();
  fileName = file;
  readWhole_ = true;
  if (how == kReading) {
    std::string bytes;
    if (!platform::ReadFile(file, bytes)) return false;
    text_ = std::move(bytes);
  } else if (how != kWriting) {
    return false;
  }
  mode = how;
  return true;
}

void CSMDB::Close() {
  if (mode == kWriting && pending_) platform::WriteFileAtomic(fileName, text_);
  pending_ = false;
  text_.clear();
  mode = kClosed;
}

std::int32_t CSMDB::Load(MaterialTableList& tables) {
  if (mode != kReading) return 0;
  bool whole = true;
  const int n = ParseMaterialDb(text_, tables, &whole);
  readWhole_ = whole;
  return n;
}

std::int32_t CSMDB::Save(const MaterialTableList& tables) {
  if (mode != kWriting) return 0;
  text_ = FormatMaterialDb(tables);
  pending_ = true;
  return static_cast<std::int32_t>(tables.size());
}

}  // namespace symdoc
