/*
 * Keeps the findings in one flat vector in the order added, with the lines of an element tied
 * together by an equal id, and sorts a list of indexes instead of the lines, so that positions in
 * Lines() stay valid for the dialog.
 */
#include "girdex/control/error_list.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "girdex/documents/detail_document.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace girdex {

void ErrorList::RemoveElement(double id) {
  std::erase_if(lines_, [id](const ErrorStruct& e) { return e.elementId == id; });
}

bool ErrorList::AddElement(const std::string& head, const std::vector<std::string>& findings, double id,
                           dt::reference object, std::int32_t kind) {
  if (findings.empty()) return false;
  lines_.push_back({head, id, object, kind});
  for (const std::string& f : findings) lines_.push_back({f, id, object, kind});
  return true;
}

std::vector<std::size_t> ErrorList::Sorted() const {
  std::vector<std::size_t> order(lines_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The sort has to be stable: it keeps each head line in front of its findings, which share its
  // id.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return lines_[a].elementId < lines_[b].elementId; });
  return order;
}

std::string ErrorList::LogText() const {
  std::string out;
  double previous = 0;
  for (std::size_t i : Sorted()) {
    const ErrorStruct& e = lines_[i];
    // Sorting has put the lines of an element side by side, so a change of id marks its head: id
    // 12 of kind 0 ends its line with "//12.000000//0".
    if (e.elementId != previous) {
      char numbers[128];
      std::snprintf(numbers, sizeof numbers, "//%f//%i\n", e.elementId, e.kind);
      out += "$" + e.text + numbers;
    } else {
      out += e.text + "\n";
    }
    previous = e.elementId;
  }
  return out;
}

bool ErrorList::WriteLog(const std::string& path) const {
  const std::string target = WritableFilePath(path);
  if (target.empty()) return false;
  return platform::WriteFileAtomic(target, LogText());
}

}  // namespace girdex
