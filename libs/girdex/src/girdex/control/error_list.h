#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

// The findings of the construction control: a head line and the finding lines of each element,
// shown and logged by ascending element id.
namespace girdex {

inline constexpr std::int32_t kErrorMember = 0;  // joints carry their unit type 1..7

struct ErrorStruct {
  std::string text;
  double elementId = 0;
  dt::reference object = 0;
  std::int32_t kind = kErrorMember;
};

class ErrorList {
 public:
  // Drops every line of the element, so a re-check replaces them.
  void RemoveElement(double id);
  // The head line then one line per finding; nothing without findings. True when lines were added.
  bool AddElement(const std::string& head, const std::vector<std::string>& findings, double id, dt::reference object,
                  std::int32_t kind);
  // Indexes of the lines by ascending element id, the lines of one element in the order added.
  std::vector<std::size_t> Sorted() const;
  // The log: each element's first line "$text//id//kind", the others as they stand.
  std::string LogText() const;
  // Writes the log whole or not at all; false when it cannot be written (a folder, say).
  bool WriteLog(const std::string& path) const;

  const std::vector<ErrorStruct>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  void Clear() { lines_.clear(); }

 private:
  std::vector<ErrorStruct> lines_;
};

}  // namespace girdex
