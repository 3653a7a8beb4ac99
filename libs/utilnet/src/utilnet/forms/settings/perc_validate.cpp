#include "utilnet/forms/settings/perc_validate.h"

#include <cstdlib>

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"

namespace utilnet {

std::string CPercValidate::Validate(const std::string& text) const {
  // atof: leading blanks, a sign, digits; no leading number reads as 0.
  const double value = std::atof(text.c_str());
  if (value > kMax) return LoadStr(ids::kPercentAbove);
  if (value < kMin) return LoadStr(ids::kPercentBelow);
  return std::string();
}

}  // namespace utilnet
