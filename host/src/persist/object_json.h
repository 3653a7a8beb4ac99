#pragma once

#include <nlohmann/json.hpp>

#include "host/model/object.h"
#include "persist/json_reader.h"

namespace host::persist {

nlohmann::json ObjectToJson(const Object& object);
Object ObjectFromJson(const Reader& r);

// Text lines are shared by texts, leaders and the technical requirements.
nlohmann::json LinesToJson(const std::vector<Line>& lines);
std::vector<Line> LinesFromJson(const Reader& r);

}  // namespace host::persist
