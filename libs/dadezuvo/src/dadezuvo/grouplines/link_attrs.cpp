/*
 * Reads, writes and deletes rows of real numbers kept in library attributes, either by a search on
 * one object or by one walk over the attributes of a type. Writing a set of rows is built from the
 * single-object calls: delete, create with the first row, then append. The single-object functions
 * take a zero reference as an object without attributes, so callers need no check of their own.
 */
#include "dadezuvo/grouplines/link_attrs.h"

#include <cstdlib>
#include <string>

#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/attributes.h"

namespace dadezuvo {

namespace {
class CLinkCarriers final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver&, dt::reference object) override {
    objects.push_back(object);
    return true;
  }
  std::vector<dt::reference> objects;
};
class CLinkRowReader final : public appbase::CObjWalker {
 public:
  explicit CLinkRowReader(int columns) : columns_(columns) {}
  bool OnObject(const appbase::DocumentDriver&, dt::reference) override { return true; }
  // The cells are read one by one through the attribute itself: no row record is built per attribute.
  bool OnAttr(dt::reference object, dt::reference attribute) override {
    COwnedRow out{object, {}};
    std::string text;
    for (int c = 0; c < columns_; ++c) {
      // One cell that cannot be read drops the whole attribute, so each collected row has exactly
      // columns_ values.
      if (!dt::GetAttrValue(attribute, 0, c, text)) return true;
      out.row.push_back(std::strtod(text.c_str(), nullptr));
    }
    rows.push_back(std::move(out));
    return true;
  }
  std::vector<COwnedRow> rows;

 private:
  int columns_;
};
}  // namespace

std::vector<COwnedRow> ReadAllAttrRows(double type, int columns) {
  CLinkRowReader reader(columns);
  reader.WalkAttrs(type);
  return std::move(reader.rows);
}

std::vector<AttrRow> ReadAttrRows(dt::reference object, double type, int columns) {
  std::vector<AttrRow> rows;
  if (object == 0) return rows;
  appbase::CLibAttr attr;
  for (int c = 0; c < columns; ++c) attr.SetDouble(0.0, -1);
  const int found = attr.Find(object, type, 0, 0, 0);
  if (found == 0) return rows;
  const int count = attr.GetRowCount(found);
  for (int r = 0; r < count; ++r) {
    // A row that cannot be read is skipped, so the result may be shorter than the count and its
    // indexes need not match the attribute's row numbers.
    if (attr.ReadRow(found, r) == 0) continue;
    AttrRow row;
    for (int c = 0; c < columns; ++c) row.push_back(attr.GetColumnDouble(c));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool HasAttr(dt::reference object, double type) {
  appbase::CLibAttr attr;
  return object != 0 && attr.Find(object, type, 0, 0, 0) != 0;
}

bool WriteAttrRow(dt::reference object, double type, const AttrRow& values, bool append) {
  if (object == 0) return false;
  appbase::CLibAttr attr;
  for (const double v : values) attr.SetDouble(v, -1);
  int found = attr.Find(object, type, 0, 0, 0);
  const bool made = found == 0;
  if (made) found = attr.Create(object, App().settings.latPath.c_str(), type, "", 0, 0, 0);
  if (found == 0) return false;
  for (std::size_t c = 0; c < values.size(); ++c) attr.SetDouble(values[c], static_cast<int>(c));
  // An attribute made just now takes row 0 even when the caller asked to append; -1 is passed only
  // for one that existed before.
  return attr.WriteRow(found, append && !made ? -1 : 0, "") != 0;
}

void WriteAttrRows(dt::reference object, double type, int columns, const std::vector<AttrRow>& rows) {
  // Deleting first keeps old rows from surviving below a shorter new set. With three rows the
  // append flags then run false, true, true.
  DeleteAttr(object, type);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    AttrRow row = rows[r];
    // Short rows are filled with zeros and long ones cut.
    row.resize(static_cast<std::size_t>(columns), 0.0);
    WriteAttrRow(object, type, row, r > 0);
  }
}

void DeleteAttr(dt::reference object, double type) {
  if (object == 0) return;
  appbase::CLibAttr attr;
  if (attr.Find(object, type, 0, 0, 0) != 0) attr.DeleteAll(object, type, 0, 0, 0, "");
}

std::vector<dt::reference> AttrCarriers(double type) {
  CLinkCarriers carriers;
  carriers.WalkAttrs(type);
  return carriers.objects;
}

void DeleteAttrEverywhere(double type) {
  // The carriers are listed in full before the first deletion, so the walk does not run over
  // attributes being removed.
  for (const dt::reference object : AttrCarriers(type)) DeleteAttr(object, type);
}

}  // namespace dadezuvo
