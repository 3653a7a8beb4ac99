#pragma once

#include <cstdint>

#include "appbase/host/macro_param.h"

namespace dadezuvo {

// The block that marks a macro a command draws only for its own time: library and object name
// "TMP_LIB", command 12, one integer 0.
class CTempLibParam final : public appbase::CMacroParam {
 public:
  void Exchange() override { ExchangeInt(value); }
  std::int32_t value = 0;
};

inline constexpr const char* kTempLibText = "TMP_LIB";
inline constexpr int kTempLibCommand = 12;

// Stores the block into a macro object of the active document.
bool WriteTempLibBlock(dt::reference macro);
// Whether a macro's block is that mark: its library text holds "TMP_LIB" and its object name is
// "TMP_LIB" or empty.
bool IsTempLibMacro(dt::reference macro);

}  // namespace dadezuvo
