#pragma once

#include <string>
#include <vector>

// A formwork's name is its designation, "~" and an identity; the user only ever sees the designation.
namespace zavizadu {

inline constexpr char kIdentitySeparator = '~';

// The text before the first "~" (the whole text without one).
std::string StripIdentity(const std::string& name);
// The designation as the page reads it from its list: every "~" typed becomes "-", so a typed
// designation can never pass for one with an identity.
std::string DesignationFromTyped(const std::string& typed);
// Designation plus a fresh identity: the identity is the base's unique key, exact as a real, so the
// name and the stored real attribute hold the same number.
std::string NameWithIdentity(const std::string& name, const std::string& identity);
// The identity part of a name ("" without one).
std::string IdentityOf(const std::string& name);

// The next free designation: prefix followed by the smallest n from 1 such that neither the alternate
// prefix nor the prefix followed by n is in the list (so a Cyrillic "К-1" blocks a Latin "K-1").
std::string NextDesignation(const std::vector<std::string>& items, const std::string& prefix,
                            const std::string& alternatePrefix);

}  // namespace zavizadu
