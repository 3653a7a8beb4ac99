/*
 * Creates a specification document for a list and writes its rows for marks, metal, bolts, nuts
 * and washers. CreateListDocument must run first, because it sets the style library and number
 * that SpcRow uses to open a row. Bolt rows also gather the diameters into a vector of DiamData,
 * the type from which the nut and washer rows are written, so the bolts come before them. The
 * style is held in file-wide variables, so one list is written at a time.
 */
#include "girdex/lists/list_document.h"

#include <charconv>
#include <cstdio>

#include "girdex/documents/detail_document.h"
#include "girdex/documents/doc_names.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/open_documents.h"
#include "hostapi/records.h"
#include "hostapi/specification.h"
#include "girdex/members/profile_block.h"
#include "platform/codepage.h"

namespace girdex {
namespace {

constexpr int kListItem = 1;
constexpr const char* kListDocumentExtension = ".hsp";
// The hardware list's object kinds are the sections of its style.
constexpr int kBoltObject = 1, kNutObject = 2, kWasherObject = 3, kSpringWasherObject = 4;
constexpr int kMarkObject = 1;

// The style library of the list being written (set when the document is made).
std::string listStyleLibrary;
int listStyle = 0;

// The shortest text that reads back as the same number, with a decimal point in any locale; 32
// characters are enough for any double.
std::string ListRealText(double x) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, written.ptr);
}

// A format with one number ignores b, and text beyond 63 characters is cut off.
std::string ListFormat(const char* format, double a, double b = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// One row of the list, open from construction to destruction. If the host could not create it, the
// column writes and the closing call are skipped. Copying is barred because two copies would each
// end the row.
class SpcRow {
 public:
  explicit SpcRow(int kind) : open_(dt::SpcObjectCreate(listStyleLibrary, listStyle, kind, 0, 0, 0)) {}
  ~SpcRow() {
    if (open_) dt::SpcObjectEnd();
  }
  SpcRow(const SpcRow&) = delete;
  SpcRow& operator=(const SpcRow&) = delete;
  void Text(int column, const std::string& value) const {
    if (open_) dt::SpcColumnValue(column, kListItem, value, dt::kSpcValueText);
  }
  void Integer(int column, std::int64_t value) const {
    if (open_) dt::SpcColumnValue(column, kListItem, std::to_string(value), dt::kSpcValueInteger);
  }
  void Real(int column, double value) const {
    if (open_) dt::SpcColumnValue(column, kListItem, ListRealText(value), dt::kSpcValueReal);
  }

 private:
  bool open_;
};

}  // namespace

// On return path holds the file actually chosen, which may differ from the wanted one, or is empty
// if there is none.
dt::reference CreateListDocument(int style, std::string& path, const std::string& code, int mode) {
  const std::string project = FieldText(girdex1::_CFG()->GetProjectName(), 255);
  const std::string wanted = DocumentPath(ListDocumentName(project, code), kListDocumentExtension);
  path = WritableDocumentPath(wanted);
  // No working folder it may write: nothing is made, and the list is named.
  if (path.empty()) {
    SayNotWritten(wanted);
    return 0;
  }
  // A document open under this path is closed before the file is made anew.
  CloseOpenDocument(path, dt::kSpecificationDocuments);
  std::string library;
  girdex1::GETFULLNAME(library, kListStyleLibrary);
  dt::DocumentRecord record{};
  record.hidden = static_cast<std::uint8_t>(mode);
  record.type = dt::kDocSpecification;
  platform::PutFixedCp1251(record.fileName, sizeof record.fileName, path);
  platform::PutFixedCp1251(record.sheet.styleLibrary, sizeof record.sheet.styleLibrary, library);
  record.sheet.styleNumber = style;
  listStyleLibrary = library;
  listStyle = style;
  const dt::reference document = dt::CreateDocument(record);
  if (document == 0) SayNotWritten(path);
  return document;
}

void WriteMarkRow(const DataStruct& row) {
  const SpcRow o(kMarkObject);
  o.Text(1, row.marking);
  o.Text(2, row.name);
  o.Text(3, row.profile);
  o.Text(4, row.lengthText);
  o.Integer(5, row.quantity);
  o.Real(6, RoundToTenth(row.unitMass));
  o.Real(7, RoundToTenth(row.totalMass));
}

void WriteMetalRow(const MetalStruct& row) {
  const SpcRow o(kMarkObject);
  o.Text(1, SectionText(row.gost, row.width, row.height, row.thickness));
  o.Real(2, RoundToTenth(row.mass));
}

// The value of gostColumns picks the columns: 1 fills 2, 6 and 9, anything else 3, 7 and 10.
void WriteBoltRow(const DataBolt& bolt, std::vector<DiamData>& diameters) {
  const SpcRow o(kBoltObject);
  o.Text(1, FieldText(bolt.designation));
  o.Integer(5, bolt.count);
  // Diameter 20 and length 60 give М20х60.46.
  const std::string text = ListFormat("М%.0fх%.0f.46", bolt.d, bolt.length);
  const double mass = AsTableGivesIt(bolt.boltMass);
  const bool first = bolt.gostColumns == 1;
  o.Text(first ? 2 : 3, text);
  o.Real(first ? 6 : 7, mass);
  // The total is multiplied from the mass as written in the row, so the two figures agree.
  o.Real(first ? 9 : 10, AsTableGivesIt(bolt.count * mass));
  AddDiameter(diameters, bolt);
}

namespace {

// A row of nuts or washers: the designation, how many, and the mass of one and of them all.
void WriteFastenerRow(int object, const std::string& designation, std::int64_t count, double unitMass) {
  const SpcRow o(object);
  o.Text(2, designation);
  o.Integer(5, count);
  const double mass = AsTableGivesIt(unitMass);
  o.Real(6, mass);
  o.Real(9, AsTableGivesIt(static_cast<double>(count) * mass));
}

}  // namespace

void WriteNutRow(const DiamData& d) {
  WriteFastenerRow(kNutObject, ListFormat("М%.0f.4", d.diameter), d.count, d.nutMass);
}

void WriteWasherRow(const DiamData& d) {
  // Two washers go with each bolt, so 12 bolts give 24; the count is widened before it is doubled.
  WriteFastenerRow(kWasherObject, ListFormat("%.0f.02", d.diameter), 2 * static_cast<std::int64_t>(d.count),
                   d.washerMass);
}

void WriteSpringWasherRow(const DiamData& d) {
  WriteFastenerRow(kSpringWasherObject, ListFormat("%.0f.65Г", d.diameter), d.count, d.springWasherMass);
}

}  // namespace girdex
