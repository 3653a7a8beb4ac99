#include "host/persist/json_text.h"

#include <utility>
#include <vector>

#include "host/persist/json_parser.h"

namespace host::persist {
namespace {

using nlohmann::json;

// Builds the JSON model as the parser reads. The library's own callback parser looked back over each
// container at every object's end, which made large texts quadratic; this builder places every value
// once.
class ModelBuilder {
 public:
  json Take() { return std::move(root_); }

  std::string& Texts() {
    text_.clear();
    return text_;
  }
  void Text(std::size_t, bool name) {
    if (name) {
      name_ = std::move(text_);
    } else {
      Put(json(std::move(text_)));
    }
  }
  void Null() { Put(json(nullptr)); }
  void Bool(bool v) { Put(json(v)); }
  void Int(std::int64_t v) { Put(json(v)); }
  void Unsigned(std::uint64_t v) { Put(json(v)); }
  void Double(double v) { Put(json(v)); }
  void BeginObject() { open_.push_back(Put(json(json::value_t::object))); }
  void BeginArray() { open_.push_back(Put(json(json::value_t::array))); }
  void EndObject() { open_.pop_back(); }
  void EndArray() { open_.pop_back(); }

 private:
  // Where the value goes: the root, the end of the open array, or the open object under the last
  // name (a repeated name keeps the last value). A container stays where it is while it is open, as
  // nothing is added to its parent meanwhile.
  json* Put(json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      auto& items = *parent.get_ptr<json::array_t*>();
      items.push_back(std::move(value));
      return &items.back();
    }
    auto& members = *parent.get_ptr<json::object_t*>();
    // Members mostly come in name order: the hint makes each insert cheap.
    const std::size_t before = members.size();
    const auto at = members.try_emplace(members.end(), std::move(name_), std::move(value));
    if (members.size() == before) at->second = std::move(value);
    return &at->second;
  }

  json root_;
  std::vector<json*> open_;
  std::string text_;
  std::string name_;
};

}  // namespace

nlohmann::json ParseJsonText(std::string_view text, int maxDepth) {
  ModelBuilder builder;
  JsonParser<ModelBuilder>(text, maxDepth, builder).Parse();
  return builder.Take();
}

}  // namespace host::persist
