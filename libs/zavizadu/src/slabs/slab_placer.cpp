/*
 * Inserts slab objects through the host's catalogue library and attaches catalogue data to an
 * object already in the drawing. The data come from one section and row of the reader's tables,
 * with empty or zero values standing in where the section or row is not there.
 */
#include "slabs/slab_placer.h"

#include <cstdlib>
#include <vector>

#include "binding/dtobject_lib.h"
#include "dialogs/qvb_section_reader.h"
#include "platform/numtext.h"

namespace zavizadu {
namespace {

constexpr double kSlabScale = 1.0;
constexpr int kSlabPlaced = 1;
constexpr int kSlabStyleKept = -1;
// The row fields the catalogue library takes as the object's three sizes.
constexpr int kSizeFields[] = {5, 6, 7};

// A row shorter than the field's index gives 0, so an empty row yields three zero sizes.
double RowReal(const std::vector<std::string>& row, int field) {
  double value = 0;
  if (static_cast<std::size_t>(field) < row.size()) platform::ParseLeadingDouble(row[static_cast<std::size_t>(field)], value, true);
  return value;
}

}  // namespace

// The catalogue library is loaded here, ahead of any insertion.
CSlabPlacer::CSlabPlacer() { appbase::EnsureHostDtobjectLoaded(); }

CSlabPlacer::~CSlabPlacer() = default;

dt::reference CSlabPlacer::Insert(const appbase::DocumentDriver& document, const std::string& specification, double x,
                                  double y, double angle) {
  return walker_.InsertCatalogueObject(document, specification, x, y, angle, kSlabScale, kSlabPlaced, kSlabStyleKept);
}

void AttachCatalogueParams(const appbase::DocumentDriver& document, dt::reference object,
                           const CQvbSectionReader* reader, const std::string& library, int column, int section,
                           int row, double value, int flag) {
  if (!document || object == 0 || !document->Exists(object)) return;
  // Stays null without a reader or with a section out of range; the object then still gets its
  // parameters, with number 0 and empty texts. A row out of range leaves only the fields empty.
  const CQvbSection* data = nullptr;
  std::vector<std::string> fields;
  if (reader && section >= 0 && section < static_cast<int>(reader->Sections().size())) {
    data = reader->Sections()[static_cast<std::size_t>(section)].get();
    if (row >= 0 && row < static_cast<int>(data->rows.size())) fields = data->rows[static_cast<std::size_t>(row)];
  }
  // The library part of the text as the catalogue library keeps paths: relative to its folder, so that a
  // drawing does not carry the installation's place.
  std::string name = library;
  // Only the text before the first bar is a path: "a|b" is cut into "a", which is made relative,
  // and "|b", which is put back unchanged. Without a bar the whole text is the path.
  const auto bar = name.find('|');
  std::string path = name.substr(0, bar);
  appbase::MakeDtobjectRelativePath(path);
  if (bar != std::string::npos) name = path + name.substr(bar);
  else name = path;
  // Each of the three edits is closed by a bar, so the text has three bars even when there is no
  // section.
  const std::string edits = data ? data->edit[0] + "|" + data->edit[1] + "|" + data->edit[2] + "|" : "|||";
  appbase::SetDtobjectObject(object, name, reader ? reader->LibraryPath() : std::string(),
                             data ? data->number : 0, column, RowReal(fields, kSizeFields[0]),
                             RowReal(fields, kSizeFields[1]), RowReal(fields, kSizeFields[2]), value,
                             data ? data->commentField1 : std::string(), data ? data->comment : std::string(), edits,
                             flag, 0, &fields);
}

}  // namespace zavizadu
