/*
 * Builds a DXF drawing in memory from a document's objects, then puts it on disk in one step.
 * WriteDxf emits the sections in file order: header, tables, blocks, entities, objects. One
 * BufferWriter runs through them all and carries both the text and the handle counter, so the
 * objects section takes its handles after the entities and the seed is set last. Entities name
 * their layer, linetype and text style, so those names must match what the tables wrote.
 */
#include "dxf/dxf_writer.h"

#include "dxf/dxf_buffer.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <dxflib/dl_dxf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <variant>

namespace host::dxf {
namespace {

constexpr int kStyleAxis = 3;
constexpr int kStyleHidden = 4;
constexpr int kColourByLayer = 256;
constexpr int kWidthByLayer = -1;

// The count given to tableLinetypes must equal the records that follow. In a pattern a positive
// number is a dash and a negative one a gap, and the pattern length is the sum of their sizes: 12
// + 3 + 2 + 3 = 20 for CENTER, 6 + 3 = 9 for HIDDEN.
void WriteLinetypes(DL_Dxf& dxf, DL_WriterA& dw) {
  static double centre[4] = {12.0, -3.0, 2.0, -3.0};
  static double hidden[2] = {6.0, -3.0};
  dw.tableLinetypes(5);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, 20.0, centre));
  dxf.writeLinetype(dw, DL_LinetypeData("HIDDEN", "Hidden __ __ __", 0, 2, 9.0, hidden));
  dw.tableEnd();
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
  dw.sectionTables();
  dxf.writeVPort(dw);
  WriteLinetypes(dxf, dw);
  dw.tableLayers(1);
  // Entities take colour and width by layer, so this record decides both for the whole drawing;
  // the linetype they carry themselves.
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
  dw.tableEnd();
  dw.tableStyle(1);
  // dxflib keeps the handle of the style named "Standard" for the dimension style; under another name
  // it would write a value never set.
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(dw);
  // writeBlockRecord leaves its table open, unlike writeVPort, writeView, writeUcs and
  // writeDimStyle, so it is closed here.
  dw.tableEnd();
  dw.sectionEnd();
  dw.sectionBlocks();
  dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Model_Space");
  dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Paper_Space");
  dw.sectionEnd();
}

// The header's variables beyond dxflib's two: the drawing is in millimetres, metric.
constexpr int kUnitsMillimetres = 4;
constexpr int kMeasurementMetric = 1;

// Must run between writeHeader, which leaves the HEADER section open, and the sectionEnd that
// closes it. Group 9 names a variable and the group after it holds the value.
void WriteHeaderUnits(DL_WriterA& dw) {
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, kUnitsMillimetres);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, kMeasurementMetric);
}

// The OBJECTS section: the dictionaries, layouts and styles a DXF 2000 reader expects, each with its
// owner (code 330). dxflib writes them without owners; the fixed handles are the ones its tables refer
// to (the block records name the layouts 22, 1E and 26) and lie below the first handle its counter
// gives. The objects no table names take their handles from that counter, after the entities', so
// that no two objects share one however many entities the drawing holds.
namespace objects {

constexpr int kRoot = 0xC, kGroups = 0xD, kPlotStyles = 0xE, kNormalStyle = 0xF, kMlineStyles = 0x17,
              kStandardMline = 0x18, kPlotSettings = 0x19, kLayouts = 0x1A, kPaperSpaceRecord = 0x1B,
              kLayout1 = 0x1E, kModelSpaceRecord = 0x1F, kModelLayout = 0x22, kPaperSpace0Record = 0x23,
              kLayout2 = 0x26;

// A dictionary entry; the handle may belong to an object written further on, since readers resolve
// handles after loading.
struct Entry {
  const char* name;
  int handle;
};

void Head(DL_WriterA& dw, const char* type, int handle, int owner) {
  dw.dxfString(0, type);
  dw.dxfHex(5, handle);
  dw.dxfHex(330, owner);
}

void Dictionary(DL_WriterA& dw, int handle, int owner, std::initializer_list<Entry> entries, bool hardOwner = true) {
  Head(dw, "DICTIONARY", handle, owner);
  dw.dxfString(100, "AcDbDictionary");
  if (hardOwner) dw.dxfInt(280, 0);
  dw.dxfInt(281, 1);
  for (const Entry& e : entries) {
    dw.dxfString(3, e.name);
    dw.dxfHex(350, e.handle);
  }
}

// Both tabOrder and model choose values in Layout: model picks the plot flags, tabOrder 1 picks
// the sheet's size.
struct LayoutData {
  int handle;
  const char* name;
  int tabOrder;
  int blockRecord;
  bool model;
};

// The order of groups matters: codes such as 1 and 70 occur under both subclass markers, and only
// the preceding group 100 tells a reader which meaning applies.
void Layout(DL_WriterA& dw, const LayoutData& l) {
  Head(dw, "LAYOUT", l.handle, kLayouts);
  dw.dxfString(100, "AcDbPlotSettings");
  dw.dxfString(1, "");
  dw.dxfString(2, "none_device");
  dw.dxfString(4, "");
  dw.dxfString(6, "");
  for (int code = 40; code <= 49; ++code) dw.dxfReal(code, 0.0);
  dw.dxfReal(140, 0.0);
  dw.dxfReal(141, 0.0);
  dw.dxfReal(142, 1.0);
  dw.dxfReal(143, 1.0);
  dw.dxfInt(70, l.model ? 1712 : 688);
  dw.dxfInt(72, 0);
  dw.dxfInt(73, 0);
  dw.dxfInt(74, l.model ? 0 : 5);
  dw.dxfString(7, "");
  dw.dxfInt(75, l.model ? 0 : 16);
  dw.dxfReal(147, 1.0);
  dw.dxfReal(148, 0.0);
  dw.dxfReal(149, 0.0);
  dw.dxfString(100, "AcDbLayout");
  dw.dxfString(1, l.name);
  dw.dxfInt(70, 1);
  dw.dxfInt(71, l.tabOrder);
  const bool paper = l.tabOrder == 1;  // the sheet's extents: A3 landscape, the others unset
  const double limits[4] = {0, 0, paper ? 420.0 : 12.0, paper ? 297.0 : 9.0};
  dw.dxfReal(10, limits[0]);
  dw.dxfReal(20, limits[1]);
  dw.dxfReal(11, limits[2]);
  dw.dxfReal(21, limits[3]);
  for (int code : {12, 22, 32}) dw.dxfReal(code, 0.0);
  // The lowest corner at 1e20 and the highest at -1e20 form an inverted box, the usual mark for
  // extents that hold nothing yet.
  const double extent = paper ? 1e20 : 0.0;
  for (int code : {14, 24, 34}) dw.dxfReal(code, extent);
  for (int code : {15, 25, 35}) dw.dxfReal(code, -extent);
  dw.dxfReal(146, 0.0);
  for (int code : {13, 23, 33}) dw.dxfReal(code, 0.0);
  // The layout's coordinate axes: x is (1, 0, 0) in 16, 26, 36 and y is (0, 1, 0) in 17, 27, 37.
  dw.dxfReal(16, 1.0);
  dw.dxfReal(26, 0.0);
  dw.dxfReal(36, 0.0);
  dw.dxfReal(17, 0.0);
  dw.dxfReal(27, 1.0);
  dw.dxfReal(37, 0.0);
  dw.dxfInt(76, 0);
  // A second 330, told from the owner in Head by its place after the AcDbLayout marker: it ties
  // the layout to its block record.
  dw.dxfHex(330, l.blockRecord);
}

void Variable(DL_WriterA& dw, int handle, int owner, const char* value) {
  Head(dw, "DICTIONARYVAR", handle, owner);
  dw.dxfString(100, "DictionaryVariables");
  dw.dxfInt(280, 0);
  dw.dxfString(1, value);
}

void Write(BufferWriter& dw) {
  // Taken before anything is written because the root dictionary already names kVariables, and
  // before SetHandleSeed so that the seed ends up above them.
  const int kVariables = dw.TakeHandle(), kHideText = dw.TakeHandle(), kDimAssoc = dw.TakeHandle();
  dw.sectionObjects();
  Dictionary(dw, kRoot, 0,
             {{"ACAD_GROUP", kGroups}, {"ACAD_LAYOUT", kLayouts}, {"ACAD_MLINESTYLE", kMlineStyles},
              {"ACAD_PLOTSETTINGS", kPlotSettings}, {"ACAD_PLOTSTYLENAME", kPlotStyles},
              {"AcDbVariableDictionary", kVariables}});
  Dictionary(dw, kGroups, kRoot, {});
  // Written by hand rather than through Dictionary, as it has its own type and a closing subclass
  // with the default entry's handle.
  Head(dw, "ACDBDICTIONARYWDFLT", kPlotStyles, kRoot);
  dw.dxfString(100, "AcDbDictionary");
  dw.dxfInt(281, 1);
  dw.dxfString(3, "Normal");
  dw.dxfHex(350, kNormalStyle);
  dw.dxfString(100, "AcDbDictionaryWithDefault");
  dw.dxfHex(340, kNormalStyle);
  Head(dw, "ACDBPLACEHOLDER", kNormalStyle, kPlotStyles);
  Dictionary(dw, kMlineStyles, kRoot, {{"Standard", kStandardMline}});
  Head(dw, "MLINESTYLE", kStandardMline, kMlineStyles);
  dw.dxfString(100, "AcDbMlineStyle");
  dw.dxfString(2, "STANDARD");
  dw.dxfInt(70, 0);
  dw.dxfString(3, "");
  dw.dxfInt(62, kColourByLayer);
  dw.dxfReal(51, 90.0);
  dw.dxfReal(52, 90.0);
  // The number of line elements, which must match the passes of the loop below.
  dw.dxfInt(71, 2);
  for (double offset : {0.5, -0.5}) {
    dw.dxfReal(49, offset);
    dw.dxfInt(62, kColourByLayer);
    dw.dxfString(6, "BYLAYER");
  }
  Dictionary(dw, kPlotSettings, kRoot, {});
  Dictionary(dw, kLayouts, kRoot, {{"Layout1", kLayout1}, {"Layout2", kLayout2}, {"Model", kModelLayout}}, false);
  Layout(dw, {kLayout1, "Layout1", 1, kPaperSpaceRecord, false});
  Layout(dw, {kModelLayout, "Model", 0, kModelSpaceRecord, true});
  Layout(dw, {kLayout2, "Layout2", 2, kPaperSpace0Record, false});
  Dictionary(dw, kVariables, kRoot, {{"DIMASSOC", kDimAssoc}, {"HIDETEXT", kHideText}}, false);
  Variable(dw, kHideText, kVariables, "2");
  Variable(dw, kDimAssoc, kVariables, "1");
  dw.sectionEnd();
}

}  // namespace objects

// Joins the lines with a space, but adds none while the result is still empty. Lines "", "A", "",
// "B" give "A  B": the leading empty line vanishes, the inner one leaves a second space.
std::string TextOf(const TextData& t) {
  std::string out;
  for (const Line& line : t.lines) {
    if (!out.empty()) out += ' ';
    for (const Item& item : line.items) out += item.text;
  }
  return out;
}

// Writes the one entity that matches the kind of data held; other kinds are passed over without an
// error.
void WriteEntity(DL_Dxf& dxf, DL_WriterA& dw, const Object& o) {
  const DL_Attributes a("0", kColourByLayer, kWidthByLayer, LinetypeOfStyle(o.style), 1.0);
  if (const auto* s = std::get_if<SegmentData>(&o.data)) {
    dxf.writeLine(dw, DL_LineData(s->a.x, s->a.y, 0, s->b.x, s->b.y, 0), a);
  } else if (const auto* c = std::get_if<CircleData>(&o.data)) {
    dxf.writeCircle(dw, DL_CircleData(c->c.x, c->c.y, 0, c->r), a);
  } else if (const auto* arc = std::get_if<ArcData>(&o.data)) {
    // DXF arcs run counter-clockwise.
    const double from = arc->dir >= 0 ? arc->a1 : arc->a2, to = arc->dir >= 0 ? arc->a2 : arc->a1;
    dxf.writeArc(dw, DL_ArcData(arc->c.x, arc->c.y, 0, arc->r, from, to), a);
  } else if (const auto* curve = std::get_if<CurveData>(&o.data)) {
    // Checked before writePolyline, which announces the vertex count; the loop must then deliver
    // exactly that many.
    if (curve->points.size() < 2) return;
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(curve->points.size()), 0, 0, curve->closed ? 1 : 0), a);
    for (const Pt& p : curve->points) dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
    dxf.writePolylineEnd(dw);
  } else if (const auto* t = std::get_if<TextData>(&o.data)) {
    const std::string text = TextOf(*t);
    if (text.empty()) return;
    // The same point serves as insertion and alignment point. dxflib takes the angle in radians,
    // hence the conversion from degrees.
    dxf.writeText(dw, DL_TextData(t->p.x, t->p.y, 0, t->p.x, t->p.y, 0, t->height, t->widthFactor, 0, 0, 0, text,
                                  "Standard", t->angle * M_PI / 180.0),
                  a);
  }
}

}  // namespace

// A name returned here must also be written by WriteLinetypes, or entities would refer to a
// linetype the file does not define.
const char* LinetypeOfStyle(int style) {
  if (style == kStyleAxis) return "CENTER";
  if (style == kStyleHidden) return "HIDDEN";
  return "CONTINUOUS";
}

bool WriteDxf(const Document& doc, const std::string& path) {
  BufferWriter dw(DL_Codes::AC1015);
  DL_Dxf dxf;
  dxf.writeHeader(dw);
  WriteHeaderUnits(dw);
  dw.sectionEnd();
  WriteTables(dxf, dw);
  dw.sectionEntities();
  for (const Object& o : doc.objects) WriteEntity(dxf, dw, o);
  dw.sectionEnd();
  objects::Write(dw);
  dw.dxfEOF();
  // dxflib's header gives a fixed seed; a reader adding objects must start above the last handle.
  dw.SetHandleSeed();
  // Written whole beside the target under a name made new (a short one where the target's is too
  // long to carry its marks), then put in its place.
  std::string temp;
  const int fd = platform::OpenTemporaryBeside(platform::ExtractFileDir(path), platform::ExtractFileName(path), temp, {});
  if (fd < 0) return false;
  // The mask can only be read by setting it, so it is put back at once. The file then gets the
  // mode of an ordinarily created one: a mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const std::string& text = dw.Text();
  bool ok = true;
  // A write may take only part of the text, so the loop goes on from done. An interrupted call is
  // repeated; a result of 0 counts as failure, which keeps the loop from spinning.
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // close stands first so that the descriptor is released even after a failed write; its own error
  // also fails the save.
  ok = ::close(fd) == 0 && ok;
  // The rename is tried only after a complete write, so on failure an earlier file at the path
  // stays as it was.
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace host::dxf
