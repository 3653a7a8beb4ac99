#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dtobject/dtobject.h"

// What the stand-in knows about a placed object lives with the object, in a binary attribute of the
// document: references change when a drawing is opened again, and a copy or a deletion of the object
// takes its data along without the stand-in hearing of it.
namespace dtobject {

// The attribute type (DtObject.lat of the host's system folder) and its keys.
inline constexpr double kObjectDataType = 233146601702.0;
inline constexpr const char* kObjectDataTypes = "DtObject.lat";
inline constexpr int kObjectDataRowSize = 256;

std::vector<std::uint8_t> EncodePlacedObject(const PlacedObject& object);
// Nothing for bytes that are not a whole record of this layout.
std::optional<PlacedObject> DecodePlacedObject(const std::vector<std::uint8_t>& bytes);

// The data stored with the object; nothing when it has none (or is no object of an open document).
std::optional<PlacedObject> LoadPlacedObject(std::int32_t object);
// Replaces the object's data; false when the host keeps no attribute on it.
bool StorePlacedObject(std::int32_t object, const PlacedObject& placed);

}  // namespace dtobject
