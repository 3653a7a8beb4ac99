#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model/object.h"

// Style libraries (.lyt) in the host's own format: a JSON object
//   {"styles": [{"kind": 7, "number": 1, "name": "...",
//                "columns": [{"type": 5, "name": "Наименование", "items": ["", " М", ...]}, ...]}]}
// Kind 7 is a specification style; its columns are the columns of every specification object made in
// it, the items of a column their default texts (all shown).

namespace host {

inline constexpr int kSpecificationStyleKind = 7;

struct Style {
  int kind = 0;
  int number = 0;
  std::string name;
  std::vector<SpcColumn> columns;
};

// The styles of one kind in a library, in file order; empty when the file is missing or damaged.
std::vector<Style> ReadStyles(const std::string& path, int kind);
// One style by number; nothing when the library or the style is missing.
std::optional<Style> FindStyle(const std::string& path, int kind, int number);

}  // namespace host
