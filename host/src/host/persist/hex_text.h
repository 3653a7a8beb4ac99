#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/persist/json_reader.h"

namespace host::persist {

// Byte blocks (macro parameters, attribute rows) are kept in documents as lowercase hex text
// (JsonWriter::Hex writes them).
// Fails through the reader on an odd length or a character that is no hex digit.
std::vector<std::uint8_t> BytesOfHex(const Reader& r);

}  // namespace host::persist
