#pragma once

#include <cstdint>
#include <string>

#include "hostapi/automation.h"
#include "symdoc/base/font_params.h"

namespace symdoc {

// One line of text at (x, y), turned by the angle (degrees), in the font; its reference, 0 when the host
// refused it.
std::int32_t DrawTextLine(double x, double y, double angle, const std::string& text, const CFontParams& font);

// A text's placement (the host's structure) at (x, y), turned by the angle (degrees), in a frame the
// host takes as unbounded.
void InitTextPlacement(dt::automation::IParamStruct& placement, double x, double y, double angle);

// The first column of the object's first attribute of the type key; -1 when it has none.
double ReadAttrDouble(std::int32_t object, double typeKey);
// Writes the first column, making the attribute (typed by the host's attribute file of that name) when
// the object has none; true when written.
bool WriteAttrDouble(std::int32_t object, double typeKey, double value, const std::string& attributeFile);

// Writes a document's running number of a kind of symbol (the next or the last one given). Closing the
// dialog of a placed symbol never lowers it: the next new symbol would repeat a number in use.
bool WriteDocumentNumber(double typeKey, double number, bool placedSymbol);

// The library's attribute file.
inline constexpr const char* kAttributeFile = "Symdoc.lat";

}  // namespace symdoc
