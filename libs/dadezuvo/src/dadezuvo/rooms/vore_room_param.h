#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "appbase/host/macro_param.h"

namespace dadezuvo {

// The 24-item parameter block of a building-plan room macro, of which the lighting library reads the
// name, the key, the area, the number and the height, and writes back only the height.
class CVoreRoomParam final : public appbase::CMacroParam {
 public:
  void Exchange() override;
  // Reads the block of a macro; true only when it holds exactly the room's 24 items.
  bool ReadRoomBlock(const appbase::DocumentDriver& document, dt::reference macro);

  double baseReal = 0;
  std::int32_t baseInt = 0, baseLong = 0;
  std::int32_t item3 = 0;
  std::string roomName;
  std::string item5;
  std::int32_t item6 = 0;
  std::int32_t roomKey = 0;
  std::int32_t item8 = 0;
  double area = 110.0;
  std::array<double, 4> items10{};
  std::string numberText;
  std::array<std::int32_t, 4> items15{};
  double height = 250.0;  // metres in the macro
  std::array<std::string, 4> hazards;
};

// What marks a building-plan room macro.
inline constexpr const char* kRoomLibraryText = "Roda.dtw";
inline constexpr int kRoomCommand = 12;
inline constexpr int kRoomBlockItems = 24;
inline constexpr const char* kRoomLibraryWritten = "Plandir\\Roda.dtw";
inline constexpr int kRoomTitleText = 9038;

}  // namespace dadezuvo
