/*
 * Builds a specification from the elements of the active graphic document and saves it as a
 * project file. The graphic document, the replacement of an open file and the presence of rows are
 * checked before anything is created. The rows are collected while the graphic document is still
 * active; then the new document is created, its rows and title block are written, and it is saved.
 * The form decides the file name, the columns and the style number throughout.
 */
#include "vediruvavor/documents/vent_specification.h"

#include <cstdio>
#include <cstring>

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/format_amount.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/documents.h"
#include "hostapi/open_documents.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent {
namespace {

// Items that are not equipment use this number as their subsection too.
constexpr int kSection = 15;
constexpr int kEquipmentSubsection = 5;  // fans, fire dampers and silencers
constexpr int kItem = 1;

// The style's columns each form writes (0: not written).
struct SpecColumns {
  int position, name, typeMark, maker, unit, quantity, mass, note;
};
constexpr SpecColumns kForm0Columns{1, 3, 0, 0, 0, 4, 5, 6};
constexpr SpecColumns kForm1Columns{1, 2, 3, 5, 6, 7, 8, 9};

// This and the two tests below rely on the order of the type codes: a new type placed inside one
// of the ranges would be taken in silently.
bool IsEquipment(int type) {
  return type == types::kRadialFan || (type >= types::kAxialFan && type <= types::kRoundSilencer);
}
// Catalogue items whose name is their mark: the summary writes a word for the kind instead.
bool NamedByMark(int type) {
  return type == types::kDiffuser || type == types::kRectDamper || type == types::kRoundDamper ||
         type == types::kGrille || type == types::kChamber ||
         (type >= types::kRectFireDamper && type <= types::kRoundSilencer);
}
// Decides whether a row may show an area in the note column; the configuration switch must allow
// it as well.
bool HasArea(int type) {
  return !(type == types::kDiffuser || type == types::kRectDamper || type == types::kRoundDamper ||
           type == types::kRadialFan || (type >= types::kGrille && type <= types::kRoundSilencer));
}

// Called only for types that NamedByMark accepts; those without a case of their own take the
// silencer word.
int KindWord(int type) {
  switch (type) {
    case types::kDiffuser:
      return docs::kDiffuser;
    case types::kRectDamper:
    case types::kRoundDamper:
      return docs::kDamper;
    case types::kGrille:
      return docs::kGrille;
    case types::kChamber:
      return docs::kChamber;
    case types::kRectFireDamper:
    case types::kRoundFireDamper:
      return docs::kFireDamper;
    default:
      return docs::kSilencer;
  }
}

// Outside the ventilation library two decimals are always shown: 2.5 gives "2.50".
std::string Amount(double value, bool ventilation) {
  if (ventilation) return FormatAmount(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// Column 0 means the form lacks the column, and the text is dropped.
void Put(int column, const std::string& text) {
  if (column > 0) dt::SpcColumnValue(column, kItem, text, dt::kSpcValueText);
}

// One base object of the specification per row; a row the host refuses takes no position.
void WriteRows(CDocVent& c, const SpecRows& rows, int form, const std::string& library, int style) {
  const bool ventilation = c.StyleLibraryIsVentilation();
  const bool withArea = c.GetFrame().Config().record.fourthSwitch != 0;
  const SpecColumns& col = form == kSpecificationForm0 ? kForm0Columns : kForm1Columns;
  int position = 0;
  // The outer loop over types sorts the rows by type code; within one type they keep the order in
  // which they were first met.
  for (int type = types::kFirstType; type <= types::kLastType; ++type) {
    for (const SpecRow& row : rows.Rows()) {
      if (row.type != type) continue;
      if (!dt::SpcObjectCreate(library, style, kSection, IsEquipment(type) ? kEquipmentSubsection : kSection, 0, 0))
        continue;
      ++position;
      dt::SpcColumnValue(col.position, kItem, std::to_string(position), dt::kSpcValueInteger);
      if (form == kSpecificationForm0) {
        Put(col.name, row.name);
      } else {
        // For these items the name is a mark, so it goes to the type column and a general word
        // takes its place. For others the second text is the type.
        if (NamedByMark(type)) {
          Put(col.typeMark, row.name);
          std::string word = c.Text(KindWord(type));
          // The second text is joined without a space, so any separator has to be part of one of
          // the two texts.
          if (type == types::kGrille || type == types::kChamber) word += row.second;
          Put(col.name, word);
        } else {
          Put(col.typeMark, row.second);
          Put(col.name, row.name);
        }
        Put(col.maker, row.maker);
        Put(col.unit, c.Text(docs::IsStraightDuct(type) ? docs::kMetres : ids::kPieces));
      }
      // Metres of ducts are rounded up; pieces are whole already.
      const int quantity = WholeMetres(row.quantity);
      // A duct's mass is per metre and is multiplied by the rounded length: 12.3 m at 2 per metre
      // is listed as 13 and 26. A piece shows the mass of one piece, whatever the quantity.
      const double mass = docs::IsStraightDuct(type) ? quantity * static_cast<double>(row.mass) : row.mass;
      Put(col.quantity, std::to_string(quantity));
      Put(col.mass, Amount(mass, ventilation));
      if (HasArea(type) && withArea) Put(col.note, Amount(row.area, ventilation) + " " + c.Text(docs::kSquareMetres));
      // Ends the object created above; its column values have to be written between the two calls.
      dt::SpcObjectEnd();
    }
  }
}

}  // namespace

// Answers false when a check fails, the user declines the replacement, the document cannot be
// created or the save fails.
bool BuildSpecification(CDocVent& c, std::int32_t kind, std::int32_t number, int form) {
  VentConfig& config = c.GetFrame().Config();
  config.SetStylesByLibrary();
  const dt::reference graphic = dt::ActiveDocument();
  if (graphic == 0 || !docs::IsGraphicDocumentType(dt::DocumentType(graphic))) {
    ErrorMsg(docs::kNoGraphicDocument);
    return false;
  }
  std::string fileName;
  // Form 0 puts the system's name into the file name, so each system has its own file; form 1 has
  // one fixed name for the project.
  if (form == kSpecificationForm0) {
    std::string system;
    c.SystemName(system, kind, number);
    fileName = c.Text(docs::kSystemFile) + system;
  } else {
    fileName = c.Text(docs::kSummaryFile);
  }
  const std::string path = c.ProjectFilePath(fileName + ".hsp");
  if (!c.ConfirmReplaceOpenDocument(path)) return false;
  SpecRows rows(form);
  if (!CollectSpecRows(c, kind, number, form, rows)) {
    ErrorMsg(docs::kNotBuilt);
    return false;
  }
  const ConfigRecord& r = config.record;
  const bool visible = r.switches[1] != 0;
  std::string library = docs::FieldText(r.styleLibrary, sizeof r.styleLibrary);
  std::string found = library;
  // A missing style library is reported but does not stop the work: the document is then created
  // with the configured name.
  if (FindFile(found)) {
    library = found;
  } else {
    // The message names the library that is missing (the configured one).
    Host().Error(c.Text(docs::kNoStyleFile) + " " + FileNamePart(library) + "!");
  }
  // Rows are written in the document's own style, so that every column the form writes exists.
  const int style = form == kSpecificationForm0 ? r.specStyle : r.secondStyle;
  dt::DocumentRecord record;
  dt::ZeroRecord(record);
  // A hidden document is closed again after saving, a visible one stays open.
  record.hidden = visible ? 0 : 1;
  record.type = dt::kDocSpecification;
  platform::PutFixedCp1251(record.sheet.styleLibrary, sizeof record.sheet.styleLibrary, library);
  record.sheet.styleNumber = style;
  const dt::reference document = dt::CreateDocument(record);
  if (document == 0) return false;
  WriteRows(c, rows, form, library, style);
  // Left empty for form 1, so that the title block gets no line naming a system.
  std::string system;
  if (form == kSpecificationForm0) c.SystemName(system, kind, number);
  c.FillTitleBlock(system, TitleKind::kSpecification, 0);
  const bool saved = dt::SaveDocument(document, platform::ResolvePathForWrite(path));
  if (!visible) dt::CloseDocument(document);
  // The graphic document's reference was kept from the start so that it can be made active again
  // here.
  if (r.switches[0] != 0) dt::SetActiveDocument(graphic);
  return saved;
}

}  // namespace vent
