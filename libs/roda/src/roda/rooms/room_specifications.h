#pragma once

#include <string>
#include <vector>

namespace roda {

// What goes into a specification column.
inline constexpr int kSpecColumnNumber = 1, kSpecColumnName = 2, kSpecColumnArea = 3, kSpecColumnFire = 4;

// One room specification section of the room menu file.
struct RoomSpecification {
  int style = 0;
  int firstSection = 0;
  int secondSection = 0;
  std::vector<int> columns;
  friend bool operator==(const RoomSpecification&, const RoomSpecification&) = default;
};

// The complete sections of the file's lines (Windows-1251), in file order.
std::vector<RoomSpecification> ParseRoomSpecifications(const std::vector<std::string>& lines);
// The sections of the file; false, with `error` the text to show, when it cannot be opened.
bool ReadRoomSpecifications(const std::string& path, std::vector<RoomSpecification>& out, std::string& error);

}  // namespace roda
