#include "persist/json_text.h"

namespace host::persist {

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
    return json::parse(text, bound);
  } catch (const json::out_of_range& e) {
    throw JsonTextError(std::string("a number out of range: ") + e.what());
  } catch (const json::exception& e) {
    throw JsonTextError(std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace host::persist
