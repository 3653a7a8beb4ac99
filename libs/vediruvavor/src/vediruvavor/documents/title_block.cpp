/*
 * Writes the texts of a title block into the stamp of the active document. The style library and
 * the kind of document select one of three cell tables; the stamp is then opened, a cell is
 * selected before its lines are added, and the stamp is closed at the end. Ordinary cells get only
 * their text, while posts and surnames also get a font and a cell style.
 */
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "hostapi/title_cells.h"
#include "platform/codepage.h"

namespace vent {
namespace {

// Hosts before this version have no title block in specifications.
constexpr int kFirstVersionWithSpecStamp = 10;
constexpr double kLevelTolerance = 0.01;  // mm: a height this close to 0 is written without a sign
constexpr const char* kPlotterStyleLibrary = "symdoc_vc.lyt";
constexpr const char* kPlotterFont = "GOST type A (plotter)";

// The cells a title block is filled in, by style library.
struct TitleCells {
  // A 0 among the posts marks a person for whom the block has no row; that person is skipped.
  int designation, stage, organisation;
  int title1, title2, documentTitle, specificationTitle;
  int posts[6];
  int surnames[6];
};

constexpr TitleCells kVentilationCells{2,   320, 9,   250, 260, 270, 280,
                                       {200, 201, 202, 203, 204, 205}, {210, 211, 212, 213, 214, 215}};
constexpr TitleCells kOtherCells{2, 320, 9, 302, 303, 700, 51, {100, 101, 102, 103, 104, 105}, {110, 111, 112, 113, 114, 115}};
// A specification's title block of another library has no fourth row: persons 5 and 6 move up.
constexpr TitleCells kOtherSpecificationCells{2,   320, 9,   302, 303, 700, 51,
                                              {100, 101, 102, 0, 103, 104}, {110, 111, 112, 0, 113, 114}};

void TitleCell(int cell, const std::string& text) {
  dt::StampColumn(cell);
  dt::StampAddLine(text);
}

// The pattern must take a string first and a double second; a longer line is cut at 511 bytes.
std::string LevelLine(const char* pattern, const std::string& a, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, pattern, a.c_str(), value);
  return buffer;
}

}  // namespace

// A cell the host cannot select is left alone. The style is set after the text, since it is
// applied only when the cell already holds lines.
void CDocVent::WriteTitleCell(int cell, const std::string& text) {
  if (!dt::StampColumn(cell)) return;
  // The title blocks of this style library are drawn for the plotter's font.
  const auto& library = frame_.Config().record.styleLibrary;
  // The search is for a part of the name in lower case, so a full path or other letter case
  // matches too.
  if (platform::ToLowerUtf8(docs::FieldText(library, sizeof library)).find(kPlotterStyleLibrary) != std::string::npos)
    dt::StampAddFont(kPlotterFont);
  dt::StampAddLine(text);
  const dt::reference document = dt::ActiveDocument();
  if (dt::StampCellLines(document, cell) == 0) return;
  dt::TextItemFont font{};
  if (!dt::CurrentTextStyle(font)) return;
  dt::SetStampCellStyle(cell, dt::AddTextStyle(font));
}

bool CDocVent::FillTitleBlock(const std::string& systemText, TitleKind kind, double height) {
  // An older host counts as success: there is nothing to fill, and the caller can go on to save.
  if (kind == TitleKind::kSpecification && dt::HostVersion() < kFirstVersionWithSpecStamp) return true;
  const bool ventilation = StyleLibraryIsVentilation();
  const TitleCells& cells = ventilation                        ? kVentilationCells
                            : kind == TitleKind::kSpecification ? kOtherSpecificationCells
                                                                : kOtherCells;
  const dt::reference document = dt::ActiveDocument();
  // Nothing is opened yet, so these exits need no closing call.
  if (document == 0 || dt::DocumentType(document) == dt::kDocFragment) return false;
  if (!dt::OpenStamp()) return false;
  const vent::ProjectSettings& p = frame_.Config().record.project;
  TitleCell(cells.designation, docs::FieldText(p.designation, sizeof p.designation) + "  " + docs::FieldText(p.section, sizeof p.section));
  TitleCell(cells.stage, Text(p.stage == 0 ? docs::kStageDesign : docs::kStageWorking));
  TitleCell(cells.organisation, docs::FieldText(p.organisation, sizeof p.organisation));
  auto person = [&](int i) {
    if (cells.posts[i] == 0) return;
    // Posts and surnames alternate in the signatures: person 2 has entries 4 and 5.
    WriteTitleCell(cells.posts[i], docs::FieldText(p.signatures[2 * i], sizeof p.signatures[0]));
    WriteTitleCell(cells.surnames[i], docs::FieldText(p.signatures[2 * i + 1], sizeof p.signatures[0]));
  };
  // Person 3 is written further down, and only for documents other than specifications.
  for (const int i : {0, 1, 2, 4, 5}) person(i);
  if (kind == TitleKind::kSpecification) {
    dt::StampColumn(cells.specificationTitle);
    dt::StampAddLine(Text(docs::kSpecificationWord));
    dt::StampAddLine(Text(docs::kEquipment));
    dt::StampAddLine(Text(docs::kProductsAndMaterials));
    // Counted in characters, not bytes: one Cyrillic letter takes two bytes in UTF-8 and must not
    // pass as a name.
    if (platform::Utf8ToCodePoints(systemText).size() > 1) dt::StampAddLine(Text(docs::kOfSystem) + " " + systemText);
  } else {
    TitleCell(cells.title1, docs::FieldText(p.object, sizeof p.object));
    TitleCell(cells.title2, docs::FieldText(p.building, sizeof p.building));
    dt::StampColumn(cells.documentTitle);
    if (kind == TitleKind::kPlan) {
      dt::StampAddLine(Text(docs::kPlanTitle) + " " + systemText);
      // Millimetres become metres with three decimals: 3300 gives "+3.300", -1200 gives "-1.200"
      // and 0.005 gives "0.000".
      const char* pattern = std::fabs(height) > kLevelTolerance ? "%s %+.3f " : "%s %.3f ";
      // Within the tolerance the height is written as 0 (never "-0.000").
      dt::StampAddLine(LevelLine(pattern, Text(docs::kAtLevel), std::fabs(height) > kLevelTolerance ? height / 1000 : 0.0));
    } else if (kind == TitleKind::kScheme) {
      dt::StampAddLine(Text(docs::kSchemeTitle));
      dt::StampAddLine(Text(docs::kOfSystem) + " " + systemText);
    } else {
      dt::StampAddLine(systemText);
    }
    person(3);
  }
  dt::CloseStamp();
  return true;
}

}  // namespace vent
