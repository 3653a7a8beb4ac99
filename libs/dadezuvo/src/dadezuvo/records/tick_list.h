#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dadezuvo {

// The step-timing log of a run: active only where its attribute-type file is found; the times go
// into the drawing's timing attribute, one row a step, in the columns of the host's generation.
class CTickList {
 public:
  // An empty path looks for the file in the host's system folder, then in the library folder.
  explicit CTickList(std::string path);
  bool Active() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  bool OlderHost() const { return olderHost_; }

  int Start(const std::string& name);
  // An index outside the entries is a caller's error (std::out_of_range).
  void Stop(int index);
  // Writes the entries into the active document's timing attribute; false, with "Нет Данных" shown,
  // when nothing was measured.
  bool Save();

  std::vector<std::pair<std::string, std::int32_t>> entries;

 private:
  std::string path_;
  bool olderHost_ = false;
};

inline constexpr const char* kNoTimingData = "Нет Данных";

}  // namespace dadezuvo
