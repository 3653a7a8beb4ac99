#pragma once

#include <nlohmann/json.hpp>

#include "host/model/object.h"
#include "host/persist/json_reader.h"
#include "host/persist/json_writer.h"

namespace host::persist {

void WriteObject(JsonWriter& w, const Object& object);
Object ObjectFromJson(const Reader& r);

// Text lines are shared by texts, leaders and the technical requirements.
void WriteLines(JsonWriter& w, const std::vector<Line>& lines);
std::vector<Line> LinesFromJson(const Reader& r);

}  // namespace host::persist
