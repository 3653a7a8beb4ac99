/*
 * Reads the styles array of a JSON file and keeps it in a process-wide table keyed by resolved
 * path. One mutex covers both lookup and parsing, so concurrent callers wait for each other.
 */
#include "host/styles/style_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/paths.h"

namespace host {
namespace {

struct ParsedStyles {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  std::shared_ptr<const nlohmann::json> styles;
};

std::shared_ptr<const nlohmann::json> NoStyles() {
  static const auto none = std::make_shared<const nlohmann::json>(nlohmann::json::array());
  return none;
}

}  // namespace

std::shared_ptr<const nlohmann::json> StylesOfFile(const std::string& path) {
  const std::string real = platform::ResolvePath(path);
  if (real.empty()) return NoStyles();
  std::error_code error;
  const auto written = std::filesystem::last_write_time(real, error);
  const auto size = error ? 0 : std::filesystem::file_size(real, error);
  if (error) return NoStyles();
  // Commands that make many specification objects ask for the same library at every one.
  static std::mutex guard;
  static std::map<std::string, ParsedStyles> parsed;
  const std::lock_guard lock(guard);
  // A path seen for the first time gets an entry with null styles, which forces the parse below.
  // Replacing styles later leaves arrays that callers still hold intact, as they share ownership.
  ParsedStyles& entry = parsed[real];
  if (entry.styles && entry.written == written && entry.size == size) return entry.styles;
  std::ifstream in(real);
  // With exceptions off, bad JSON gives a discarded value, which fails is_object and ends as the
  // empty array.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  entry.written = written;
  entry.size = size;
  entry.styles = j.is_object() && j.contains("styles") && j["styles"].is_array()
                     ? std::make_shared<const nlohmann::json>(j["styles"])
                     : NoStyles();
  return entry.styles;
}

}  // namespace host
