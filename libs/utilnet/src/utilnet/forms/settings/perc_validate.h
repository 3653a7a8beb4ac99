#pragma once

#include <string>

#include "ui/mfc/auto_edit.h"

namespace utilnet {

// The stock percent of a section's lengths: 0 to 50 inclusive. A failed test only shows its text;
// the value stays as typed (older settings files may hold such values).
class CPercValidate : public ui::mfc::CEditValidate {
 public:
  static constexpr double kMin = 0, kMax = 50;
  std::string Validate(const std::string& text) const override;
};

}  // namespace utilnet
