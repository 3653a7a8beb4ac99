/*
 * Reads specification styles and objects without changing them. Object queries find the object by
 * reference and then check that it holds specification data, so a missing object and one of
 * another type give the same answer. Functions that fill a caller's list clear it first, so a
 * failure leaves it empty.
 */
#include <variant>

#include "host/api_model.h"
#include "hostapi/spc_queries.h"
#include "host/styles/spc_style_of.h"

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

int SpcObjectSection(reference spcObject) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(spcObject));
  const auto* spc = o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
  // -1 marks failure here because 0 may be a stored section; the attribute type query returns 0.0
  // instead.
  return spc ? spc->section : -1;
}

std::vector<reference> SpcDocumentObjects(reference document) {
  std::vector<reference> out;
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return out;
  // Objects with an owner are left out, so only top-level ones are listed, in document order.
  for (const host::Object& o : doc->objects)
    if (std::holds_alternative<host::SpcObjectData>(o.data) && !o.owner) out.push_back(o.ref.value());
  return out;
}

bool GetSpcObjectColumns(reference spcObject, std::vector<SpcObjectColumn>& columns) {
  columns.clear();
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(spcObject));
  const auto* spc = o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
  if (!spc) return false;
  for (const host::SpcColumn& c : spc->columns) {
    SpcObjectColumn column{c.name, {}};
    for (const host::SpcItem& item : c.items) {
      // Empty items add no separator: "M6", "" and "20" become "M6 20". Hidden items are joined
      // too.
      if (item.text.empty()) continue;
      if (!column.text.empty()) column.text += ' ';
      column.text += item.text;
    }
    columns.push_back(std::move(column));
  }
  return true;
}

}  // namespace dt
