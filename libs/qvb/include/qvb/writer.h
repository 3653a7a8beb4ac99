#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "qvb/model.h"

namespace qvb {

// The text of a catalogue database as the editor writes it: header comment, [ID], [TREE], the
// [DATA_n] sections with a regenerated parameter comment dated `today`, [PROPERTIES_n] and
// [SPECIFICATION_k], every line ending in CR LF and one more CR LF at the end. `editingTime` is
// the total editing time in days. An empty real value becomes 0 in the model as it is written.
std::string BuildCatalogueText(Catalogue& model, double editingTime,
                               platform::Clock::time_point today);

// The Windows-1251 bytes of a text; nothing when a character has no place in that code page.
std::optional<std::string> ToFileBytes(std::string_view utf8);

// One type-size value as written in a column of the format.
std::string FormatValue(ParamFormat format, std::string_view value);

}  // namespace qvb
