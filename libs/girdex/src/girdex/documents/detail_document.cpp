/*
 * Creates detail drawings and fills their sheets: file path, format, views, stamp, technical
 * requirements and hole legend. CreateDetailDocument settles a writable path before it touches any
 * open document, and the other drawing functions then work on the document the host has current.
 * The requirement text and the hole symbols are tied together: the symbols are placed by finding
 * the legend lines again in the finished text, so the wording, the blanks and the order of
 * diameters must stay in step.
 */
#include "girdex/documents/detail_document.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex/documents/cnc_attributes.h"
#include "girdex/documents/doc_names.h"
#include "girdex/documents/sheet_layout.h"
#include "girdex1/services.h"
#include "girdex/holes/hole_symbol.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "hostapi/record_bytes.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/run_folders.h"

namespace girdex {
namespace {

constexpr int kDetailRoughKind = 2, kDetailRoughBracketed = 1, kDetailRoughValue = 0;

constexpr int kStampNameCell = 1;
constexpr int kStampDesignationCell = 2;
constexpr int kStampMaterialCell = 3;
constexpr int kStampMassCell = 5;
constexpr int kStampCountCell = 8;
constexpr int kStampScaleCell = 9;
constexpr int kDemandNumbered = 4096;
constexpr std::int32_t kDetailLayout = 1;
constexpr std::int32_t kCncLayout = 255;
// The sheet view of a detail is an active one.
constexpr int kViewStateDetail = 0;

// Empty when the record cannot be read.
std::string DetailDocFileOf(dt::reference document) {
  dt::DocumentRecord r{};
  if (dt::GetObjParam(document, &r, sizeof r, -1) == 0) return {};
  return platform::GetFixedCp1251(r.fileName, sizeof r.fileName);
}

}  // namespace

// Only the folder has to exist; the file need not. The folder is resolved first, and both the
// check against the run folders and the returned path use that resolved form, so the folder tested
// is the folder written to. A bare "part.hdw" has no folder part and is taken in ".". An empty
// result means the path is refused.
std::string WritableDocumentPath(const std::string& path) {
  const std::string normal = platform::NormalizePath(path);
  const std::string folder = platform::ExtractFileDir(normal);
  const std::string resolved = platform::ResolvePath(folder.empty() ? "." : folder);
  if (resolved.empty() || !platform::DirectoryExists(resolved) || !platform::InsideRunFolders(resolved)) return {};
  return platform::JoinPath(resolved, platform::ExtractFileName(normal));
}

std::string WritableFilePath(const std::string& path) {
  std::string normal = platform::NormalizePath(path);
  if (normal.empty() || normal.back() == '/') return {};
  // A drive's path names no folder of this system.
  if (platform::IsAbsolutePath(normal) && normal.front() != '/') return {};
  // A relative path is put under the first run folder: "out/a.txt" with "/work" becomes
  // "/work/out/a.txt". With no run folders it stays relative.
  if (!platform::IsAbsolutePath(normal) && !platform::RunFolders().empty())
    normal = platform::JoinPath(platform::RunFolders().front(), normal);
  // The folder rules are those of WritableDocumentPath; on top of them, a target that is itself a
  // directory is refused.
  const std::string target = WritableDocumentPath(normal);
  if (target.empty() || platform::DirectoryExists(target)) return {};
  return target;
}

// Paths are compared as exact strings, so the caller passes the path in the form the document was
// created with. The first match is closed and the search ends.
void CloseOpenDocument(const std::string& path, int kind) {
  for (dt::reference doc : dt::OpenDocuments(kind)) {
    if (DetailDocFileOf(doc) == path) {
      dt::CloseDocument(doc);
      return;
    }
  }
}

// Changes the caller's record in place. On failure the document stays 0, and the path tells the
// two cases apart: empty when no writable folder was found, filled in when the host did not create
// the document.
CreatedDetail CreateDetailDocument(dt::DocumentRecord& record, int holes, const std::string& name) {
  CreatedDetail made;
  record.type = dt::kDocSheetStandard;
  const std::string file = name.empty() ? NextUnnamedDocument() : name;
  const std::string wanted = DocumentPath(file, ".hdw");
  made.path = WritableDocumentPath(wanted);
  platform::PutFixedCp1251(record.fileName, sizeof record.fileName, made.path);
  // No working folder it may write: nothing is made, and the part is named.
  if (made.path.empty()) {
    SayNotWritten(wanted);
    return made;
  }
  // A document still open on this file is closed before a new one is created under the same name.
  CloseOpenDocument(made.path);
  platform::PutFixedCp1251(record.author, sizeof record.author, Text(ids::kStrDrawingComment));
  record.sheet.styleNumber = DocumentMode() == kModeCnc ? kCncLayout : kDetailLayout;
  const DetailSheet sheet = DetailSheetFor(holes);
  record.sheet.format.standard.format = sheet.format;
  record.sheet.format.standard.multiplicity = 1;
  record.sheet.format.standard.orientation = sheet.orientation;
  made.smallFormat = sheet.small;
  made.document = dt::CreateDocument(record);
  if (made.document == 0) SayNotWritten(made.path);
  // A detail drawing carries the roughness sign of its unmarked surfaces.
  if (made.document != 0 && DocumentMode() == kModeDetailing)
    dt::SpecRough(kDetailRoughKind, kDetailRoughBracketed, kDetailRoughValue);
  return made;
}

// The record is read, changed in two fields and written back whole, so the other sheet settings
// survive. Three views take A2, any other number A3.
bool SetDetailSheetFormat(dt::reference document, int views, bool landscape) {
  dt::DocumentRecord r{};
  if (dt::GetObjParam(document, &r, sizeof r, -1) == 0) return false;
  r.sheet.format.standard.format = views == 3 ? kFormatA2 : kFormatA3;
  r.sheet.format.standard.orientation = landscape ? 1 : 0;
  return dt::SetObjParam(document, &r, sizeof r, -1);
}

// Does nothing when the view does not exist. Only the origin changes; scale, state and number are
// written back as read.
void MoveViewOrigin(int index, int views) {
  const dt::reference view = dt::ViewByNumber(index);
  dt::ViewRecord r{};
  if (view == 0 || !dt::GetViewParam(view, r)) return;
  const ViewOrigin o = GetViewOrigin(index, views);
  r.x = o.x;
  r.y = o.y;
  dt::SetViewParam(view, r);
}

// The index serves as the view's number, by which MoveViewOrigin finds it again when the number of
// views changes the layout.
dt::reference AddDetailSheetView(int index, int views) {
  dt::ViewRecord r{};
  const ViewOrigin o = GetViewOrigin(index, views);
  r.number = static_cast<std::int16_t>(index);
  r.x = o.x;
  r.y = o.y;
  r.scale = 1.0;
  r.state = kViewStateDetail;
  return dt::CreateSheetView(r);
}

// The result speaks for the CNC attributes alone: they are written even when the stamp does not
// open, and a stamp that stays closed is not reported.
bool WriteStamp(const StampText& stamp, const std::string& name) {
  if (dt::OpenStamp()) {
    dt::StampColumn(kStampNameCell);
    dt::StampText(stamp.name);
    dt::StampColumn(kStampDesignationCell);
    dt::StampText(stamp.designation);
    // The material is written only when all three parts are known, so no entry appears with a gap
    // in it.
    if (!stamp.materialKind.empty() && !stamp.size.empty() && !stamp.steel.empty()) {
      // The material as one fraction-like entry: kind, size over steel.
      dt::StampColumn(kStampMaterialCell);
      dt::StampText(stamp.materialKind + " " + stamp.size + " / " + stamp.steel);
    }
    dt::StampColumn(kStampMassCell);
    dt::StampText(stamp.mass);
    dt::StampColumn(kStampCountCell);
    dt::StampText("1");
    dt::StampColumn(kStampScaleCell);
    dt::CloseStamp();
  }
  return WriteCncExportAttributes(stamp, name);
}

// Diameters {22, 0, 18} give the tolerance line, the legend title, then "⌀22+0.6" and "⌀18+0.6";
// zeros are skipped, and with nothing but zeros the title is left out too. A null marking leaves
// out the first line. Repeated diameters are not joined here.
std::vector<std::string> TechRequirementLines(const std::vector<float>& diameters, const std::string* marking) {
  std::vector<std::string> lines;
  if (marking != nullptr) lines.push_back(Text(ids::kStrMarkRequirement) + *marking + Text(ids::kStrMarkRequirementEnd));
  lines.push_back(Text(ids::kStrToleranceRequirement) + "±0.7");
  bool any = false;
  for (float d : diameters) any = any || d != 0;
  if (any) lines.push_back(Text(ids::kStrHoleLegendTitle));
  for (float d : diameters) {
    if (d == 0) continue;
    char buffer[64];
    // The leading blanks are a marker as well as an indent: WriteTechRequirements knows a legend
    // line by its six blanks, and PlaceHoleLegend looks for three in a row.
    std::snprintf(buffer, sizeof buffer, "      -   ⌀%0.0f+0.6", static_cast<double>(d));
    lines.push_back(buffer);
  }
  return lines;
}

void WriteTechRequirements(const std::vector<float>& diameters, const std::string* marking) {
  dt::MakeViewCurrent(dt::ViewByNumber(0));
  if (!dt::OpenTechnicalDemand(0)) return;
  for (const std::string& line : TechRequirementLines(diameters, marking)) {
    // The legend lines are no numbered requirements of their own.
    const bool legend = line.rfind("      ", 0) == 0;
    dt::AddTechnicalDemandLine(line, legend ? 0 : kDemandNumbered);
  }
  dt::CloseTechnicalDemand();
  // PlaceHoleLegend empties the list it is given, so it gets a copy.
  std::vector<float> legend = diameters;
  PlaceHoleLegend(legend);
}

// Pairs lines and diameters by order alone: the first line with three blanks in a row gets the
// first nonzero diameter, and so on. The list must therefore be the one the text was made from,
// and no line above the legend may hold three blanks together. The caller's list is empty
// afterwards.
void PlaceHoleLegend(std::vector<float>& diameters) {
  std::string library;
  girdex1::GETFULLNAME(library, kHoleSymbolFile);
  std::vector<float> shown;
  for (float d : diameters) {
    if (d != 0) shown.push_back(d);
  }
  std::size_t next = 0;
  for (const dt::DecomposedLine& line : dt::DecomposeTechnicalDemand()) {
    if (next >= shown.size()) break;
    if (line.content.find("   ") == std::string::npos) continue;
    HoleSymbol symbol{library, 1, true};
    // The symbol is offset from the line's point by its height: a line at (10, 20) of height 4
    // puts it at (16, 22). A diameter of 22 is passed on as 21.
    DrawHoleSymbol(line.x + 1.5 * line.height, line.y + 0.5 * line.height, shown[next++] - 1, symbol, 0);
  }
  diameters.clear();
}

void ClearStampAndViews() {
  dt::ClearStamp(0);
  if (const dt::reference demand = dt::TechnicalDemand()) dt::DeleteObj(demand);
  const dt::reference system = dt::ViewByNumber(0);
  // A missing view must not reach CreateIterator, where 0 in its place walks the whole document.
  const dt::reference it = system != 0 ? dt::CreateIterator(0, system) : 0;
  if (it == 0) return;
  // The references are gathered first, so nothing is deleted while the iterator is still walking.
  std::vector<dt::reference> objects;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    objects.push_back(o);
  dt::DeleteIterator(it);
  for (dt::reference o : objects) dt::DeleteObj(o);
}

// Diameters within 0.001 count as one, and new ones are appended in order of appearance. Because
// the target grows during the loop, repeats inside the source are dropped too: {22} with {22.0005,
// 18, 18} becomes {22, 18}.
void MergeHoleDiameters(std::vector<float>& target, const std::vector<float>& source) {
  for (float d : source) {
    bool found = false;
    for (float t : target) found = found || std::fabs(t - d) <= 0.001f;
    if (!found) target.push_back(d);
  }
}

}  // namespace girdex
