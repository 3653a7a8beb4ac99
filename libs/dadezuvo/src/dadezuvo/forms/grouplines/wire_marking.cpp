/*
 * Finds the line segment under the cursor, works out how many wires it carries and inserts the
 * library symbol for that count, turned along the segment. RunWireMarking reads the library's
 * symbol table once and then hands control to the host's cursor request, which calls MarkCallback.
 * The callback looks up the segment, the symbol row and the fragment path and passes them to
 * PlaceWireMark. The state of the running command lives on the stack of RunWireMarking and reaches
 * the callback through g_markRun, so the callback does nothing outside the cursor request.
 */
#include "dadezuvo/forms/grouplines/wire_marking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/qvb_file.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/route_geometry.h"
#include "dadezuvo/grouplines/segment_ends.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/draw.h"
#include "hostapi/fragments.h"
#include "hostapi/object_layer.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "dadezuvo/records/attr_handles.h"
#include "appbase/text/number_text.h"
#include "appbase/text/unique_key.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "dadezuvo/forms/settings/cfg_lib_dlg.h"
#include "dadezuvo/app/lit_object.h"
#include "dadezuvo/catalog/kept_catalogue_paths.h"

namespace dadezuvo {

namespace {


constexpr int kMarkTextNoLibrary = 9318;
constexpr int kMarkTextPrompt = 9317;
constexpr int kMarkTextNoSymbol = 9319;
constexpr int kMarkTextWith = 9320;
constexpr int kMarkTextWires = 9321;
constexpr int kMarkTextWire = 9322;
constexpr int kMarkTextAdd = 9323;
constexpr int kMarkCaption = 9095;
constexpr int kMarkSlot = 3;
constexpr double kMarkPickHalf = 0.35;
constexpr const char* kMarkSection = "DATA_1";
constexpr int kMarkDataSection = 1;

// Borrows the table it fills, so that table must outlive the reader.
class CMarkReader final : public appbase::CQvbFile {
 public:
  explicit CMarkReader(CMarkSymbols& out) : out_(out) {
    AddSectionName(kMarkSection, true);
    AddTypes(std::string("TYPES=") + kMarkColumnTypes, true);
  }
  void OnDataRow(const std::string& line) override {
    std::string copy = line, token;
    int length = static_cast<int>(copy.size());
    MarkSymbol symbol;
    int n = 0;
    for (; n < kMarkColumns && GetToken(token, copy, length, n, true); ++n) symbol[static_cast<std::size_t>(n)] = token;
    if (n < kMarkColumns) return;  // a short line is no symbol
    out_.all.push_back(symbol);
    // The count is rounded to the nearest whole number: 0.4 reads as 0 and stays in the full list
    // only, 0.6 reads as 1. Rows without a count are still kept in that list because
    // MarkFragmentPath searches it by identifier.
    if (std::lround(appbase::StrToReal(symbol[kMarkWiresColumn])) != 0) out_.symbols.push_back(symbol);
  }

 private:
  CMarkSymbols& out_;
};

int MarkWiresOf(const MarkSymbol& symbol) {
  return static_cast<int>(std::lround(appbase::StrToReal(symbol[kMarkWiresColumn])));
}

// The file title in lower case without ".lfr".
std::string MarkLibraryTitle(const std::string& path) {
  std::string title = path.substr(path.find_last_of("/\\") + 1);
  const std::string lower = platform::ToLowerUtf8(title);
  // Five characters are the least that get cut, so a file named just ".lfr" keeps its name.
  // "Marks.LFR" becomes "marks".
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".lfr") == 0) return lower.substr(0, lower.size() - 4);
  return lower;
}

// The group-line segment of an object and its wires (the conductors the cable calculation wrote).
class CMarkSegmentFinder final : public appbase::CFilterWalker {
 public:
  // The wire count is the sum of record fields 2 to 4: 2 + 1 + 1 gives 4. A segment whose sum
  // rounds to 0 or less is refused, so one without conductors is never offered for marking. The
  // result is written only on acceptance.
  bool Accept(dt::reference object) override {
    ObjectRecord record{};
    if (!ReadObjectRecord(object, record) || KindOf(record[1]) != LineKind::Segment) return false;
    const int wires = static_cast<int>(std::floor(record[2] + record[3] + record[4] + 0.5));
    if (wires <= 0) return false;
    result = {object, wires, record[5]};
    return true;
  }
  CMarkedSegment result;
};

}  // namespace

// The sum is rounded, not each part: 1.4 and 1.4 make 2.8 and so 3 wires, where rounding first
// would give 2.
int WireCount(const std::string& mainCores, const std::string& extraCores) {
  return static_cast<int>(std::floor(appbase::StrToReal(mainCores) + appbase::StrToReal(extraCores) + 0.5));
}

// The table is emptied before anything can fail, so rows of an earlier library never survive. When
// the database path can't be found the caller gets false and an empty table.
bool ReadMarkSymbols(const std::string& libraryPath, CMarkSymbols& out) {
  out = {};
  CMarkReader reader(out);
  std::string folder, database;
  if (!appbase::GetQvbPaths(libraryPath, folder, database)) return false;
  return reader.ReadData(database);
}

// The returned pointer leads into the table itself and holds only while the table lives and its
// symbol list is not changed.
const MarkSymbol* SymbolForWires(const CMarkSymbols& table, int wires) {
  for (const MarkSymbol& symbol : table.symbols)
    if (MarkWiresOf(symbol) == wires) return &symbol;
  return nullptr;
}

// For 4 wires an identifier such as "0104" fits: characters 2 and 3 read "04", and whatever
// follows them is ignored. Two digits mean that counts above 99 find nothing. The search is
// separate from SymbolForWires and covers the rows without a count too.
std::string MarkFragmentPath(const std::string& libraryPath, const CMarkSymbols& table, int wires) {
  for (const MarkSymbol& item : table.all) {
    const std::string& id = item[0];
    if (id.size() < 4 || id.compare(0, 2, "01") != 0) continue;
    if (std::atoi(id.substr(2, 2).c_str()) != wires) continue;
    // This host names a library's fragments flat: the identifier alone.
    return libraryPath + "|" + id;
  }
  return "";
}

std::string MarkingErrorText(int wires, const std::string& libraryPath, int code) {
  std::string text = LibraryString(kMarkTextNoSymbol);
  if (wires > 0)
    text += " " + LibraryString(kMarkTextWith) + " " + std::to_string(wires) + " " +
            LibraryString(wires > 1 ? kMarkTextWires : kMarkTextWire);
  text += ".\n" + LibraryString(kMarkTextAdd) + " \n\"" + MarkLibraryTitle(libraryPath) + " \".";
  if (code > 0) {
    // The longest text is 7 characters, 10 digits and the final zero, 18 in all, so 32 are enough.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "\nError %i", code);
    text += buffer;
  }
  return text;
}

CMarkedSegment MarkSegmentAt(double x, double y, double halfSize) {
  CMarkSegmentFinder finder;
  finder.FindInRect(appbase::GetDocument2D(), x, y, halfSize, 0, false);
  // Without a hit the default segment goes back; its object 0 is what MarkCallback takes as
  // nothing under the cursor.
  return finder.found != 0 ? finder.result : CMarkedSegment{};
}

dt::reference PlaceWireMark(const CMarkedSegment& segment, const std::string& fragment, const MarkSymbol& symbol,
                            double x, double y, double scale) {
  const auto from = ReadAttrRows(segment.object, attrtype::kStartLinks, 3);
  const auto to = ReadAttrRows(segment.object, attrtype::kEndLinks, 3);
  // Both ends must have a link row, since the first row of each gives the coordinates used below.
  if (from.empty() || to.empty()) return 0;
  // The mark goes on the cable where the host has it, moved, turned, mirrored or copied.
  PointRec a{from[0][1], from[0][2]}, b{to[0][1], to[0][2]};
  DrawnSegmentEnds(segment.object, a, b);
  const double length = Dist(a, b);
  // A segment without length has no direction, and the projection below would divide by zero.
  if (length <= 0) return 0;
  // The picked point projected onto the segment, turned along it.
  const double t = std::clamp(((x - a.x) * (b.x - a.x) + (y - a.y) * (b.y - a.y)) / (length * length), 0.0, 1.0);
  const PointRec at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  if (!dt::Macro(0)) return 0;
  const bool drawn = dt::InsertFragment(fragment, at.x, at.y, scale, DirectionDeg(a, b));
  // The macro is closed even if the insertion failed, so it is not left open; what was made is
  // then deleted.
  const dt::reference mark = dt::EndObj();
  if (!drawn || mark == 0) {
    if (mark != 0) dt::DeleteObj(mark);
    return 0;
  }
  const int layer = dt::ObjectLayer(segment.object);
  if (layer >= 0 && dt::ObjectLayer(mark) != layer) dt::SetObjectLayer(mark, layer);
  // The symbol's catalogue data: its texts and column types, the insertion and the segment's value.
  const std::vector<std::string> texts(symbol.begin(), symbol.end());
  // The fragment has the form MarkFragmentPath builds, library path, "|" and identifier, so the
  // part before the bar is the library.
  const std::string library = fragment.substr(0, fragment.find('|'));
  appbase::SetDtobjectObject(mark, KeptCatalogueName(fragment), KeptCatalogueName(library), kMarkDataSection, 0, at.x, at.y, 0.0, segment.value,
                             kMarkColumnTypes, "", "", 0, 0, &texts);
  // The symbol's count goes into field 2 and the segment's value into field 5, the positions
  // CMarkSegmentFinder uses for a segment; fields 3 and 4 are 0, so the sum stays the symbol's
  // count.
  WriteAttrRow(mark, attrtype::kObjectRecord,
               {appbase::NewUniqueKey(), 5.001, appbase::StrToReal(symbol[kMarkWiresColumn]), 0, 0, segment.value}, false);
  return mark;
}

namespace {

struct CMarkRun {
  std::string library;
  CMarkSymbols table;
  CLitObject lit;
  double half = kMarkPickHalf;
  double scale = 1;
  void Light(dt::reference object) { lit.Light(object); }
};
// Not owned. It is set only while the cursor request of RunWireMarking runs.
CMarkRun* g_markRun = nullptr;

int MarkCallback(int command, double* x, double* y, dt::RequestInfo*, void*, int dynamic) {
  CMarkRun* run = g_markRun;
  if (!run || !x || !y) return 0;
  const CMarkedSegment segment = MarkSegmentAt(*x, *y, run->half);
  // Done on every call, before the pick is tested, so the highlight follows the cursor and goes
  // out when object is 0.
  run->Light(segment.object);
  if (dynamic != 0 || command != dt::kCommandPick || segment.object == 0) return 1;
  const MarkSymbol* symbol = SymbolForWires(run->table, segment.wires);
  const std::string fragment = MarkFragmentPath(run->library, run->table, segment.wires);
  // Both are needed: the row supplies the catalogue texts, the fragment supplies the drawing.
  if (!symbol || fragment.empty()) {
    appbase::ShowWarning(MarkingErrorText(segment.wires, run->library, 0), kMarkCaption);
    return 1;
  }
  run->Light(0);
  // The inverse scale keeps the paper size: at a sheet scale of 0.5 the symbol is inserted at 2.0.
  if (PlaceWireMark(segment, fragment, *symbol, *x, *y, 1.0 / run->scale) == 0)
    appbase::ShowWarning(MarkingErrorText(segment.wires, run->library, 0), kMarkCaption);
  return 1;
}

}  // namespace

void RunWireMarking() {
  CCfgDovozoze& settings = App().settings;
  std::string library = settings.slots[kMarkSlot].current;
  if (library.empty()) {
    appbase::ShowHostMessage(kMarkTextNoLibrary);
    if (!RunLibrarySettings()) return;
    library = settings.slots[kMarkSlot].current;
    // The settings dialog can be accepted with the slot still empty, so it is tested again.
    if (library.empty()) return;
  }
  CMarkRun run;
  run.library = library;
  ReadMarkSymbols(library, run.table);
  // Code 1 means that no row was read, code 2 below that rows exist but none names a wire count.
  if (run.table.all.empty()) {
    appbase::ShowWarning(MarkingErrorText(0, library, 1), kMarkCaption);
    return;
  }
  if (run.table.symbols.empty()) {
    appbase::ShowWarning(MarkingErrorText(0, library, 2), kMarkCaption);
    return;
  }
  run.scale = appbase::GetSheetScale();
  // Both the pick size and the insertion scale divide by this value.
  if (run.scale <= 0) run.scale = 1;
  // The pick area keeps its size on the sheet: at scale 0.5 the half size becomes 0.7.
  run.half = kMarkPickHalf / run.scale;
  g_markRun = &run;
  dt::RequestInfo request;
  request.prompt = LibraryString(kMarkTextPrompt);
  request.callback = &MarkCallback;
  double x = 0, y = 0;
  dt::Cursor(request, x, y, nullptr);
  // The highlight is put out while the run still exists, and the pointer is cleared before the run
  // leaves scope.
  run.Light(0);
  g_markRun = nullptr;
  AttrHandles().FreeCommandObjects();
}

}  // namespace dadezuvo
