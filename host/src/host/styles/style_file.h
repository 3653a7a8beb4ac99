#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// The host's own style files (.lyt, .lcs) are JSON objects whose "styles" member lists the styles.

namespace host {

// The file's "styles" array; an empty array when the file is missing, damaged or has none. A file is
// parsed once for each path, modification time and size: callers keep the answer while they read it.
std::shared_ptr<const nlohmann::json> StylesOfFile(const std::string& path);

}  // namespace host
