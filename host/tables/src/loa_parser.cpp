#include "tables/loa_parser.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace tables {

std::string LoaError::Text() const { return "line " + std::to_string(line) + ": " + message; }

namespace {

constexpr char kCtrlZ = '\x1A';

bool IsCellBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

class Parser {
 public:
  explicit Parser(std::string_view in) : in_(in) {}

  std::shared_ptr<const Table> Run(LoaError* error) {
    if (in_.size() >= std::numeric_limits<std::uint32_t>::max()) return Fail(error, 1, "file too large");
    std::size_t i = 0;
    while (i < in_.size()) {
      const char c = in_[i];
      if (c == kCtrlZ) break;
      if (c == '\n') {
        EndLine();
        ++i;
      } else if (IsCellBlank(c)) {
        ++i;
      } else if (c == '\0') {
        return Fail(error, line_, "zero byte in the text");
      } else if (StartsComment(i, '*')) {
        const int opened = line_;
        i += 2;
        for (;;) {
          if (i >= in_.size() || in_[i] == kCtrlZ) return Fail(error, opened, "unterminated comment");
          if (in_[i] == '*' && i + 1 < in_.size() && in_[i + 1] == '/') {
            i += 2;
            break;
          }
          if (in_[i] == '\n') EndLine();
          ++i;
        }
      } else if (StartsComment(i, '/')) {
        while (i < in_.size() && in_[i] != '\n' && in_[i] != kCtrlZ) ++i;
      } else if (c == '"') {
        const int opened = line_;
        const auto start = static_cast<std::uint32_t>(text_.size());
        ++i;
        for (;;) {
          if (i >= in_.size() || in_[i] == '\n' || in_[i] == kCtrlZ)
            return Fail(error, opened, "unterminated quote");
          if (in_[i] == '\0') return Fail(error, line_, "zero byte in the text");
          if (in_[i] == '"') {
            if (i + 1 < in_.size() && in_[i + 1] == '"') {
              text_.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          text_.push_back(in_[i++]);
        }
        if (i < in_.size() && !IsCellBlank(in_[i]) && in_[i] != '\n' && in_[i] != kCtrlZ &&
            !StartsComment(i, '*') && !StartsComment(i, '/'))
          return Fail(error, line_, "text after a closing quote");
        AddCell(start);
      } else {
        const auto start = static_cast<std::uint32_t>(text_.size());
        while (i < in_.size() && !IsCellBlank(in_[i]) && in_[i] != '\n' && in_[i] != kCtrlZ &&
               !StartsComment(i, '*') && !StartsComment(i, '/')) {
          if (in_[i] == '\0') return Fail(error, line_, "zero byte in the text");
          text_.push_back(in_[i++]);
        }
        AddCell(start);
      }
    }
    EndLine();
    return std::make_shared<const Table>(std::move(text_), std::move(cells_), std::move(rows_));
  }

 private:
  bool StartsComment(std::size_t i, char second) const {
    return in_[i] == '/' && i + 1 < in_.size() && in_[i + 1] == second;
  }

  void AddCell(std::uint32_t start) {
    if (rowCells_ == 0) rowLine_ = line_;
    cells_.push_back({start, static_cast<std::uint32_t>(text_.size()) - start});
    ++rowCells_;
  }

  void EndLine() {
    if (rowCells_ > 0) {
      rows_.push_back({static_cast<std::uint32_t>(cells_.size()) - rowCells_, rowCells_,
                       static_cast<std::uint32_t>(rowLine_)});
      rowCells_ = 0;
    }
    ++line_;
  }

  static std::shared_ptr<const Table> Fail(LoaError* error, int line, const char* message) {
    if (error) *error = {line, message};
    return nullptr;
  }

  std::string_view in_;
  std::string text_;
  std::vector<Table::CellSpan> cells_;
  std::vector<Table::Row> rows_;
  std::uint32_t rowCells_ = 0;
  int rowLine_ = 1;
  int line_ = 1;
};

}  // namespace

std::shared_ptr<const Table> ParseLoa(std::string_view bytes, LoaError* error) {
  return Parser(bytes).Run(error);
}

}  // namespace tables
