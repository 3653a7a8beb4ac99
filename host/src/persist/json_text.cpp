#include "persist/json_text.h"

namespace host::persist {
namespace {

// Whether brackets outside strings nest deeper than `maxDepth` anywhere in the text.
bool NestsDeeper(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (depth >= maxDepth) return true;
      ++depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, int maxDepth) {
  using nlohmann::json;
  const json::parser_callback_t bound = [maxDepth](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= maxDepth) {
      throw JsonTextError("nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    return true;
  };
  try {
    // The parser with a callback walks the enclosing array at the end of every object (a script of
    // many steps parsed in time growing with the square of their number): it only parses texts
    // that nest too deep, to fail them as it always has.
    if (NestsDeeper(text, maxDepth)) return json::parse(text, bound);
    return json::parse(text);
  } catch (const json::out_of_range& e) {
    throw JsonTextError(std::string("a number out of range: ") + e.what());
  } catch (const json::exception& e) {
    throw JsonTextError(std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace host::persist
