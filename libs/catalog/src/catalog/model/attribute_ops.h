#pragma once

#include <string>

#include "hostapi/types.h"

// Library attributes on objects: one value row, typed by a type number of an attribute-type file.
namespace catalog {

inline constexpr const char* kDtObjectTypeFile = "DtObject.lat";
inline constexpr int kTextAttrSize = 1024;

// The text of the object's attribute of that type; empty when it has none.
const std::string& ReadLibTextAttr(dt::reference object, const double* type, std::string& text);
// The real of the object's attribute; -1.0 when it has none (a stored -1.0 reads the same).
double ReadLibRealAttr(dt::reference object, const double* type, const std::string& typeFile);
// Writes the text (at most 1023 characters) into the object's attribute, made first when missing.
bool WriteLibTextAttr(dt::reference object, const double* type, const std::string& text);
// Writes the 8 bytes of a real into the object's attribute of a type of the named file.
bool WriteLibRealAttr(dt::reference object, const double* type, const double* value, const std::string& typeFile);

}  // namespace catalog
