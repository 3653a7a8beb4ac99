#include <variant>

#include "api_model.h"
#include "hostapi/spc_queries.h"
#include "styles/spc_style_of.h"

namespace dt {

bool GetSpcStyleColumns(const std::string& styleLibrary, int style, std::vector<SpcStyleColumn>& columns) {
  columns.clear();
  const auto found = host::SpecificationStyleOf(styleLibrary, style);
  if (!found) return false;
  for (const host::SpcColumn& c : found->columns) columns.push_back({c.type, c.name});
  return true;
}

double SpcObjectAttrType(reference spcObject) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(spcObject));
  const auto* spc = o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
  return spc ? spc->attrType : 0.0;
}

}  // namespace dt
