/*
 * Reads the "styles" array of a JSON file, giving an empty array when there is none to read.
 */
#include "styles/style_file.h"

#include <fstream>

#include "platform/paths.h"

namespace host {

nlohmann::json StylesOfFile(const std::string& path) {
  const std::string real = platform::ResolvePath(path);
  if (real.empty()) return nlohmann::json::array();
  std::ifstream in(real);
  // With exceptions off, a syntax fault gives a discarded value, which fails the object test.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("styles") || !j["styles"].is_array()) return nlohmann::json::array();
  return j["styles"];
}

}  // namespace host
