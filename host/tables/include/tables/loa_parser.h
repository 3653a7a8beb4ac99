#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "tables/table.h"

namespace tables {

struct LoaError {
  int line = 0;  // 1-based line where the fault starts
  std::string message;

  std::string Text() const;  // "line N: message"
};

// Parses the bytes of a table file (Windows-1251, CRLF or LF).
//
// One record per line; cells are separated by blanks or tabs. A cell that starts with a double
// quote runs to the closing quote and may hold blanks; a doubled quote inside it stands for one
// quote, and "" alone is an empty text. A quote inside a bare cell is an ordinary character
// (inch marks). "/* */" comments may stand anywhere outside quotes and act as a blank; line
// breaks inside them still end records. "//" comments run to the end of the line. Lines without
// cells are skipped. A Ctrl-Z byte ends the file (DOS editors wrote one).
//
// Returns null and fills `error` for a damaged file: an unterminated comment or quote, text glued
// to a closing quote, or a zero byte.
std::shared_ptr<const Table> ParseLoa(std::string_view bytes, LoaError* error);
// The same over `size` bytes it takes over: the table keeps them (cell texts are gathered in place).
// The buffer holds one byte more than the text, which the parser uses as its end mark.
std::shared_ptr<const Table> ParseLoaOwned(std::unique_ptr<char[]> bytes, std::size_t size, LoaError* error);

}  // namespace tables
