#include "tables/loa_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "large_buffer.h"

namespace tables {

std::string LoaError::Text() const { return "line " + std::to_string(line) + ": " + message; }

namespace {

constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kRowSample = 256 * 1024;

// What a byte means where a cell may start. Everything not listed is an ordinary character.
enum ByteClass : std::uint8_t { kPlain, kBlank, kNewline, kSlash, kQuote, kZero, kEndOfFile };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> c{};
  for (const char b : {' ', '\t', '\r', '\v', '\f'}) c[static_cast<unsigned char>(b)] = kBlank;
  c['\n'] = kNewline;
  c['/'] = kSlash;
  c['"'] = kQuote;
  c[0] = kZero;
  c[static_cast<unsigned char>(kCtrlZ)] = kEndOfFile;
  return c;
}();

// Bytes that stop a bare cell (a slash only when a comment starts there) and a quoted one.
constexpr std::array<bool, 256> kBareStops = [] {
  std::array<bool, 256> s{};
  for (int b = 0; b < 256; ++b) s[b] = kClasses[b] != kPlain && kClasses[b] != kQuote;
  return s;
}();
constexpr std::array<bool, 256> kQuotedStops = [] {
  std::array<bool, 256> s{};
  for (const char b : {'"', '\n', '\0', kCtrlZ}) s[static_cast<unsigned char>(b)] = true;
  return s;
}();

inline unsigned char Byte(const char* p) { return static_cast<unsigned char>(*p); }

// Copies bytes from `from` to `to` up to the first stop byte, which it returns at. Locals, not the
// parser's members: a store through a char pointer could change any member, so the compiler would
// reload them at every byte.
inline void CopyRun(const char*& from, char*& to, const std::array<bool, 256>& stops) {
  const char* p = from;
  char* out = to;
  while (!stops[Byte(p)]) *out++ = *p++;
  from = p;
  to = out;
}

// One pass over the bytes with table look-ups. The cells' texts are moved to the front of the
// buffer they were read from (a cell never grows, so writing never overtakes reading). The byte
// past the text is a zero, which stops every cell scan, so those scans need no bounds check.
class Parser {
 public:
  Parser(std::unique_ptr<char[]> bytes, std::size_t size) : text_(std::move(bytes)), size_(size) {
    text_[size_] = '\0';
    p_ = text_.get();
    end_ = p_ + size_;
    out_ = text_.get();
    // No table has more cells than half its bytes (a cell and its separator): reserved once, and
    // pages never written are never touched. Rows are reckoned from the lines of the first bytes
    // with a margin (counting them all would cost another pass over a large file).
    cellEnds_.reserve(size_ / 2 + 1);
    AdvisePages(cellEnds_.data(), cellEnds_.capacity() * sizeof(std::uint32_t), false);
    const std::size_t sample = std::min<std::size_t>(size_, kRowSample);
    const auto lines = static_cast<std::size_t>(std::count(p_, p_ + sample, '\n'));
    rows_.reserve(sample == size_ ? lines + 1 : (lines + 1) * (size_ / sample) * 5 / 4 + 1024);
  }

  std::shared_ptr<const Table> Run(LoaError* error) {
    if (size_ >= std::numeric_limits<std::uint32_t>::max()) return Fail(error, 1, "file too large");
    while (p_ < end_) {
      // Bare cells and the blanks between them are most of a table: tested first, so that the
      // dispatch below (an indirect jump, mispredicted at every other cell) is taken only for the rest.
      const std::uint8_t kind = kClasses[Byte(p_)];
      if (kind == kPlain) {
        if (!BareCell()) return Fail(error, line_, "zero byte in the text");
        continue;
      }
      if (kind == kBlank) {
        do ++p_;
        while (kClasses[Byte(p_)] == kBlank);  // the end mark is no blank
        continue;
      }
      switch (kind) {
        case kNewline:
          EndLine();
          ++p_;
          break;
        case kEndOfFile:
          p_ = end_;
          break;
        case kZero:
          return Fail(error, line_, "zero byte in the text");
        case kSlash:
          if (StartsComment('*')) {
            if (!SkipBlockComment()) return Fail(error, failLine_, "unterminated comment");
          } else if (StartsComment('/')) {
            SkipLineComment();
          } else if (!BareCell()) {
            return Fail(error, line_, "zero byte in the text");
          }
          break;
        case kQuote:
          if (!QuotedCell(error)) return nullptr;
          break;
        default:
          if (!BareCell()) return Fail(error, line_, "zero byte in the text");
          break;
      }
    }
    EndLine();
    return std::make_shared<const Table>(std::move(text_), std::move(cellEnds_), std::move(rows_));
  }

 private:
  // A comment starts at p_ (a slash) when the next byte is `second`.
  bool StartsComment(char second) const { return p_ + 1 < end_ && p_[1] == second; }

  // Line ends inside still end records; a Ctrl-Z inside leaves the comment open.
  bool SkipBlockComment() {
    failLine_ = line_;
    p_ += 2;
    for (; p_ < end_; ++p_) {
      const char c = *p_;
      if (c == '*' && p_ + 1 < end_ && p_[1] == '/') {
        p_ += 2;
        return true;
      }
      if (c == '\n') EndLine();
      if (c == kCtrlZ) return false;
    }
    return false;
  }

  void SkipLineComment() {
    while (p_ < end_ && *p_ != '\n' && *p_ != kCtrlZ) ++p_;
  }

  // A cell up to a blank, a line end, Ctrl-Z or a comment; false at a zero byte. The bytes are
  // copied as they are scanned: cells are short, and a call per cell cost more than the copy.
  bool BareCell() {
    for (;;) {
      CopyRun(p_, out_, kBareStops);
      if (*p_ == '/' && !StartsComment('*') && !StartsComment('/')) {
        *out_++ = *p_++;
        continue;
      }
      break;
    }
    if (p_ < end_ && *p_ == '\0') return false;
    AddCell();
    return true;
  }

  // From the opening quote to the closing one; a doubled quote inside stands for one.
  bool QuotedCell(LoaError* error) {
    const int opened = line_;
    ++p_;
    for (;;) {
      CopyRun(p_, out_, kQuotedStops);
      if (p_ == end_ || *p_ == '\n' || *p_ == kCtrlZ) {
        Fail(error, opened, "unterminated quote");
        return false;
      }
      if (*p_ == '\0') {
        Fail(error, line_, "zero byte in the text");
        return false;
      }
      if (p_ + 1 < end_ && p_[1] == '"') {
        *out_++ = '"';
        p_ += 2;
        continue;
      }
      ++p_;
      break;
    }
    if (p_ < end_) {
      const std::uint8_t next = kClasses[Byte(p_)];
      const bool ends = next == kBlank || next == kNewline || next == kEndOfFile ||
                        (next == kSlash && (StartsComment('*') || StartsComment('/')));
      if (!ends) {
        Fail(error, line_, "text after a closing quote");
        return false;
      }
    }
    AddCell();
    return true;
  }

  // The cell ends where the kept text ends now.
  void AddCell() {
    if (rowCells_ == 0) rowLine_ = line_;
    cellEnds_.push_back(static_cast<std::uint32_t>(out_ - text_.get()));
    ++rowCells_;
  }

  void EndLine() {
    if (rowCells_ > 0) {
      rows_.push_back({static_cast<std::uint32_t>(cellEnds_.size()) - rowCells_, rowCells_,
                       static_cast<std::uint32_t>(rowLine_)});
      rowCells_ = 0;
    }
    ++line_;
  }

  static std::shared_ptr<const Table> Fail(LoaError* error, int line, const char* message) {
    if (error) *error = {line, message};
    return nullptr;
  }

  std::unique_ptr<char[]> text_;
  std::size_t size_ = 0;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
  char* out_ = nullptr;
  std::vector<std::uint32_t> cellEnds_;
  std::vector<Table::Row> rows_;
  std::uint32_t rowCells_ = 0;
  int rowLine_ = 1;
  int line_ = 1;
  int failLine_ = 1;
};

}  // namespace

std::shared_ptr<const Table> ParseLoa(std::string_view bytes, LoaError* error) {
  auto copy = std::make_unique_for_overwrite<char[]>(bytes.size() + 1);
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return Parser(std::move(copy), bytes.size()).Run(error);
}

std::shared_ptr<const Table> ParseLoaOwned(std::unique_ptr<char[]> bytes, std::size_t size, LoaError* error) {
  return Parser(std::move(bytes), size).Run(error);
}

}  // namespace tables
