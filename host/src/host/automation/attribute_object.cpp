/*
 * Gives automation callers attributes as tables whose cells are kept as text whatever the column's
 * kind. Create builds a table from a type declared in a type file; the row methods then read or
 * change it, with CellOf turning a value item into cell text and FillItem turning it back. The
 * object has no state of its own: each call finds the attribute by its reference, and 0 is the
 * answer for failure. Methods that change or delete an existing attribute first compare its
 * password.
 */
#include "host/automation/attribute_object.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "host/api_model.h"
#include "host/attribute_types.h"
#include "host/automation/param_structs.h"

namespace dt::automation {
IAttributeObject::~IAttributeObject() = default;
}  // namespace dt::automation

namespace host {
namespace {

using dt::automation::IParamStruct;
using dt::automation::IValueArray;
using dt::automation::PropertyValue;
namespace param = dt::automation::param;

// Value-item properties of a column by kind.
constexpr int kItemText = 2, kItemInt = 4, kItemLong = 5, kItemFloat = 6, kItemDouble = 7;

// Type numbers are whole numbers kept as reals; a number a hair off one still names it.
std::optional<std::int64_t> TypeKeyOf(double typeNumber) {
  // Written as a negated test so that NaN is refused too. The upper bound keeps the rounded number
  // within 64 bits. 0.5 rounds up to 1, so a key is at least 1; 2.9999999 gives 3.
  if (!(typeNumber >= 0.5) || typeNumber >= 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(std::llround(typeNumber));
}

// Owner 0 stands for the active document; another reference leads to the document that holds it,
// which need not be the active one.
Document* AttrDocumentOf(dt::reference owner) {
  return owner == 0 ? dt::api::Docs().Active() : dt::api::Docs().HolderOfAny(owner);
}

Attribute* FindAttr(dt::reference attribute) {
  return attribute ? dt::api::Docs().FindAttribute(dt::api::AttributeRef(attribute)) : nullptr;
}

// The first row speaks for the whole table: RowOf refuses a row of another length, so rows keep
// equal lengths.
int ColumnsOf(const Attribute& a) { return a.rows.empty() ? 0 : static_cast<int>(a.rows.front().size()); }

char KindOf(const Attribute& a, int column) {
  // Kinds may be shorter than the table: with "id" and three columns the third is text.
  return column < static_cast<int>(a.columnKinds.size()) ? a.columnKinds[static_cast<std::size_t>(column)]
                                                         : kColumnText;
}

std::int32_t ItemInt(const PropertyValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  // A real loses its fraction toward zero, 7.9 giving 7; NaN and infinity give 0.
  if (const auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? static_cast<std::int32_t>(*d) : 0;
  // Text is not parsed here: an item holding "12" counts as 0.
  return 0;
}

double ItemReal(const PropertyValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0.0;
}

std::string ItemText(const PropertyValue& v) {
  const auto* t = std::get_if<std::string>(&v);
  return t ? *t : std::string();
}

std::string CellRealText(double value, int digits) {
  char buffer[40];
  // The callers pass 9 digits for a float and 17 for a double, enough to read the same value back.
  // The longest such text has 24 characters, which fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  return buffer;
}

// The cell text of a value item for a column of the kind. A text column keeps the one value the item
// was given: its text, else the first numeric property that is set.
std::string CellOf(const IParamStruct& item, char kind) {
  switch (kind) {
    case kColumnInt: return std::to_string(ItemInt(item.Property(kItemInt)));
    case kColumnLong: return std::to_string(ItemInt(item.Property(kItemLong)));
    // Narrowed to float before printing, so the cell shows the value a float can hold: 0.1 becomes
    // 0.100000001.
    case kColumnFloat: return CellRealText(static_cast<float>(ItemReal(item.Property(kItemFloat))), 9);
    case kColumnDouble: return CellRealText(ItemReal(item.Property(kItemDouble)), 17);
    default: break;
  }
  if (std::string text = ItemText(item.Property(kItemText)); !text.empty()) return text;
  // Zero counts as not set, so an item holding nothing but zeros leaves a text cell empty.
  if (const double d = ItemReal(item.Property(kItemDouble)); d != 0) return CellRealText(d, 17);
  if (const double f = ItemReal(item.Property(kItemFloat)); f != 0) return CellRealText(static_cast<float>(f), 9);
  if (const int l = ItemInt(item.Property(kItemLong)); l != 0) return std::to_string(l);
  if (const int i = ItemInt(item.Property(kItemInt)); i != 0) return std::to_string(i);
  return {};
}

// A value item from a cell: its text, and the number it reads as in every numeric property.
void FillItem(IParamStruct& item, const std::string& cell) {
  item.Init();
  item.SetProperty(kItemText, cell);
  char* end = nullptr;
  // Takes the number at the start of the cell: "12.7 mm" reads as 12.7 and "abc" as 0.
  const double value = cell.empty() ? 0.0 : std::strtod(cell.c_str(), &end);
  const double number = std::isfinite(value) ? value : 0.0;
  const double whole = std::trunc(number);
  // A whole part beyond 32 bits becomes 0 in the integer properties while the real ones keep it:
  // "3000000000" gives 0 and 3e9.
  const std::int32_t integer = whole > 2147483647.0 || whole < -2147483648.0 ? 0 : static_cast<std::int32_t>(whole);
  item.SetProperty(kItemInt, integer);
  item.SetProperty(kItemLong, integer);
  item.SetProperty(kItemFloat, static_cast<double>(static_cast<float>(number)));
  item.SetProperty(kItemDouble, number);
}

// The row of cells the user parameters' values give; none when their count is not the attribute's.
std::optional<std::vector<std::string>> RowOf(const Attribute& a, const IParamStruct& userParams) {
  const auto values = const_cast<IParamStruct&>(userParams).Values();
  if (!values || values->Count() != ColumnsOf(a)) return std::nullopt;
  std::vector<std::string> row;
  for (int c = 0; c < values->Count(); ++c) row.push_back(CellOf(*values->Item(c), KindOf(a, c)));
  return row;
}

class AttributeObject final : public dt::automation::IAttributeObject {
 public:
  dt::reference Create(dt::reference owner, const IParamStruct& type, double typeNumber,
                       const std::string& typeLibrary) override {
    Document* doc = AttrDocumentOf(owner);
    const auto key = TypeKeyOf(typeNumber);
    if (!doc || !key || type.Type() != param::kAttrType) return 0;
    const auto declared = FindAttributeType(typeLibrary, *key);
    if (!declared) return 0;
    const auto columns = type.Columns();
    // Columns passed with the type win over the count declared in the file.
    const int count = columns && columns->Count() > 0 ? columns->Count() : declared->columns;
    Attribute a;
    a.ref = dt::api::Model().refs.New<AttributeRef>();
    a.key = *key;
    // An attribute of the document itself is stored with an empty owner, whether the caller passed
    // 0 or the document's reference. MatchAttributes relies on this form.
    a.owner = owner == 0 || owner == doc->ref.value() ? ObjectRef{} : dt::api::ObjectRef(owner);
    a.typeLibrary = typeLibrary;
    // Cut to the real column count: kinds "iidd" with two columns become "ii".
    a.columnKinds = declared->columnKinds.substr(0, static_cast<std::size_t>(count));
    // Properties 1 to 3 go to keys 0 to 2; the fourth key, which MatchAttributes also compares, is
    // not set here.
    for (int k = 0; k < 3; ++k) a.keys[static_cast<std::size_t>(k)] = ItemInt(type.Property(k + 1));
    std::vector<std::string> row;
    for (int c = 0; c < count; ++c) row.push_back(KindOf(a, c) == kColumnText ? std::string() : std::string("0"));
    a.rows.push_back(std::move(row));
    // Row 0 starts as the user parameters the type was given hold, when they fit its columns.
    if (const auto user = type.UserParams()) {
      if (auto first = RowOf(a, *user)) a.rows.front() = std::move(*first);
    }
    return dt::api::Docs().AddAttribute(*doc, std::move(a)).ref.value();
  }
  int Delete(dt::reference /*owner*/, dt::reference attribute, const std::string& password) override {
    const Attribute* a = FindAttr(attribute);
    if (!a || a->password != password) return 0;
    return dt::api::Docs().RemoveAttribute(a->ref) ? 1 : 0;
  }
  int ReadRow(dt::reference attribute, int row, IParamStruct& userParams) override {
    const Attribute* a = FindAttr(attribute);
    const auto values = userParams.Values();
    if (!a || !values || row < 0 || row >= static_cast<int>(a->rows.size())) return 0;
    const int columns = ColumnsOf(*a);
    // The caller's array must be empty, to be filled, or have one item per column, to be
    // overwritten; another size is refused before anything changes.
    if (values->Count() != 0 && values->Count() != columns) return 0;
    const auto item = NewParamStruct(param::kVariant);
    const auto& cells = a->rows[static_cast<std::size_t>(row)];
    // Taken before the loop, because the count no longer tells once the first item is added.
    const bool fresh = values->Count() == 0;
    for (int c = 0; c < columns; ++c) {
      FillItem(*item, cells[static_cast<std::size_t>(c)]);
      if (fresh) values->Add(-1, *item);
      else values->Replace(c, *item);
    }
    return 1;
  }
  int WriteRow(dt::reference attribute, int row, const IParamStruct& userParams, const std::string& password) override {
    Attribute* a = FindAttr(attribute);
    if (!a || a->password != password || row < 0 || row >= static_cast<int>(a->rows.size())) return 0;
    auto cells = RowOf(*a, userParams);
    // The new row is complete before the old one is touched, so a wrong number of values leaves
    // the table as it was.
    if (!cells) return 0;
    a->rows[static_cast<std::size_t>(row)] = std::move(*cells);
    return 1;
  }
  int AppendRow(dt::reference attribute, int /*row*/, const IParamStruct& userParams,
                const std::string& password) override {
    Attribute* a = FindAttr(attribute);
    if (!a || a->password != password || a->rows.empty()) return 0;
    auto cells = RowOf(*a, userParams);
    if (!cells) return 0;
    // The row number is ignored: a new row goes to the end.
    a->rows.push_back(std::move(*cells));
    return 1;
  }
  int DeleteRow(dt::reference attribute, int row, const std::string& password) override {
    Attribute* a = FindAttr(attribute);
    // The last row stays: an attribute is a table of at least one row.
    if (!a || a->password != password || row < 0 || row >= static_cast<int>(a->rows.size()) || a->rows.size() < 2) {
      return 0;
    }
    // Later rows move down by one index: after row 1 is deleted, the former row 3 is row 2.
    a->rows.erase(a->rows.begin() + row);
    return 1;
  }
  int Size(dt::reference attribute, int& rows, int& columns) override {
    const Attribute* a = FindAttr(attribute);
    // For an unknown attribute both outputs are set to 0, so they never keep old values.
    rows = a ? static_cast<int>(a->rows.size()) : 0;
    columns = a ? ColumnsOf(*a) : 0;
    return a ? 1 : 0;
  }
};

}  // namespace

std::shared_ptr<dt::automation::IAttributeObject> NewAttributeObject() { return std::make_shared<AttributeObject>(); }

std::vector<AttributeMatch> MatchAttributes(dt::reference owner, const std::int32_t (&keys)[4], double typeNumber) {
  std::vector<AttributeMatch> out;
  const auto key = TypeKeyOf(typeNumber);
  Document* doc = AttrDocumentOf(owner);
  if (!key || !doc) return out;
  const bool anyOwner = owner == 0;
  // Used when an owner was given. The document's own reference selects just the attributes with an
  // empty owner, whereas owner 0 takes those of every owner.
  const ObjectRef wanted = owner == doc->ref.value() ? ObjectRef{} : dt::api::ObjectRef(owner);
  for (const Attribute& a : doc->attributes) {
    if (a.key != *key || (!anyOwner && a.owner != wanted)) continue;
    bool keysMatch = true;
    // Keys {5, 0, 0, 0} match an attribute that has 5 first, whatever follows; {5, 6, 0, 0} does
    // not match one that starts 5, 7.
    for (std::size_t k = 0; k < 4; ++k) keysMatch = keysMatch && (keys[k] == 0 || keys[k] == a.keys[k]);
    if (keysMatch) out.push_back({a.ref.value(), a.owner.value()});
  }
  return out;
}

bool AttributeExists(dt::reference attribute) { return FindAttr(attribute) != nullptr; }

}  // namespace host
