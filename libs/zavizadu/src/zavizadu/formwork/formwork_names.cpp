/*
 * Splits, joins and numbers formwork names, cutting at the first separator.
 */
#include "zavizadu/formwork/formwork_names.h"

#include <algorithm>

namespace zavizadu {

std::string StripIdentity(const std::string& name) {
  const auto at = name.find(kIdentitySeparator);
  return at == std::string::npos ? name : name.substr(0, at);
}

std::string DesignationFromTyped(const std::string& typed) {
  std::string out = typed;
  std::replace(out.begin(), out.end(), kIdentitySeparator, '-');
  return out;
}

std::string NameWithIdentity(const std::string& name, const std::string& identity) {
  // Any old identity is cut off first, so stamping again replaces it: "K-1~5" with "9" gives
  // "K-1~9", not "K-1~5~9".
  return StripIdentity(name) + kIdentitySeparator + identity;
}

std::string IdentityOf(const std::string& name) {
  const auto at = name.find(kIdentitySeparator);
  return at == std::string::npos ? std::string() : name.substr(at + 1);
}

std::string NextDesignation(const std::vector<std::string>& items, const std::string& prefix,
                            const std::string& alternatePrefix) {
  const auto listed = [&items](const std::string& text) {
    return std::find(items.begin(), items.end(), text) != items.end();
  };
  for (int n = 1;; ++n) {
    const std::string number = std::to_string(n);
    // Gaps are filled: with "K-1" and "K-3" listed, prefix "K-" gives "K-2". The list is finite,
    // so a free number is always reached.
    if (!listed(alternatePrefix + number) && !listed(prefix + number)) return prefix + number;
  }
}

}  // namespace zavizadu
