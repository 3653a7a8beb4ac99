/*
 * Gives a number attribute to macros that lack one, provided a loaded module exports the asking
 * function and it answers non-zero. One pass over the document's attributes finds the highest
 * number and the owners already numbered; a second pass over the given objects creates attributes
 * and counts on from there.
 */
#include "host/object_numbers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <set>

#include "host/api_model.h"
#include "hostapi/attributes.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace host {
namespace {

constexpr double kNumberTypeKey = 120176724577.0;
constexpr const char* kNumberingModule = "orvane.dtw";
constexpr const char* kNumberingExport = "ovNumbersObjects";
constexpr const char* kNumberTypes = "orvane.lat";
using NumbersObjectsFn = int (*)();

// The first cell of a number attribute, written either way (a text row or a raw one by ordinal).
double NumberOfAttribute(const Attribute& a) {
  // An attribute with neither form, or with a text that is no number, gives 0 and so never raises
  // the highest number.
  double v = 0;
  if (!a.rows.empty() && !a.rows.front().empty()) return std::strtod(a.rows.front().front().c_str(), nullptr);
  if (a.raw.size() >= sizeof v) std::memcpy(&v, a.raw.data(), sizeof v);
  return v;
}

}  // namespace

void NumberStoredMacros(const std::vector<ObjectRef>& objects) {
  const platform::Module numbering = platform::FindLoadedModule(kNumberingModule);
  const auto numbers = numbering ? numbering.Function<NumbersObjectsFn>(kNumberingExport) : nullptr;
  if (!numbers || numbers() == 0 || objects.empty()) return;
  // Numbers are counted in the document of the first object, so the objects are expected to share
  // it.
  const Document* doc = dt::api::Docs().Locate(objects.front()).document;
  if (!doc) return;
  const auto key = static_cast<dt::attr_key>(kNumberTypeKey);
  double highest = 0;
  std::set<ObjectRef> numbered;
  for (const Attribute& a : doc->attributes) {
    if (a.key != key) continue;
    highest = std::max(highest, NumberOfAttribute(a));
    numbered.insert(a.owner);
  }
  const std::string types = platform::FullPath(platform::kSysFolder, kNumberTypes);
  for (const ObjectRef o : objects) {
    const Object* object = dt::api::Docs().FindObject(o);
    if (!object || object->type != dt::MACRO_OBJ || numbered.count(o)) continue;
    const dt::reference attribute = dt::CreateAttr(o.value(), key, types);
    if (attribute == 0 || (dt::AttrRowCount(attribute) == 0 && !dt::AddAttrRow(attribute, ""))) continue;
    const double next = highest + 1;
    // The count moves on only when the value was stored: after 7, a failed 8 leaves 8 for the next
    // macro.
    if (dt::SetAttrValue(attribute, 0, 0, std::to_string(static_cast<long long>(next)), "")) highest = next;
  }
}

}  // namespace host
