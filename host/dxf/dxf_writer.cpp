#include "dxf/dxf_writer.h"

#include <dxflib/dl_dxf.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <variant>

namespace host::dxf {
namespace {

constexpr int kStyleAxis = 3;
constexpr int kStyleHidden = 4;
constexpr int kColourByLayer = 256;
constexpr int kWidthByLayer = -1;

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
  dw.tableEnd();
  dw.sectionEnd();
  dw.sectionBlocks();
  dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Model_Space");
  dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(dw, "*Paper_Space");
  dw.sectionEnd();
}

std::string TextOf(const TextData& t) {
  std::string out;
  for (const Line& line : t.lines) {
    if (!out.empty()) out += ' ';
    for (const Item& item : line.items) out += item.text;
  }
  return out;
}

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
    if (curve->points.size() < 2) return;
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(curve->points.size()), 0, 0, curve->closed ? 1 : 0), a);
    for (const Pt& p : curve->points) dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
    dxf.writePolylineEnd(dw);
  } else if (const auto* t = std::get_if<TextData>(&o.data)) {
    const std::string text = TextOf(*t);
    if (text.empty()) return;
    dxf.writeText(dw, DL_TextData(t->p.x, t->p.y, 0, t->p.x, t->p.y, 0, t->height, t->widthFactor, 0, 0, 0, text,
                                  "Standard", t->angle * M_PI / 180.0),
                  a);
  }
}

}  // namespace

const char* LinetypeOfStyle(int style) {
  if (style == kStyleAxis) return "CENTER";
  if (style == kStyleHidden) return "HIDDEN";
  return "CONTINUOUS";
}

bool WriteDxf(const Document& doc, const std::string& path) {
  // Written beside the target under a name made new, then put in its place.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::close(fd);
  bool ok = false;
  {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(temp.c_str(), DL_Codes::AC1015));
    if (dw) {
      dxf.writeHeader(*dw);
      dw->sectionEnd();
      WriteTables(dxf, *dw);
      dw->sectionEntities();
      for (const Object& o : doc.objects) WriteEntity(dxf, *dw, o);
      dw->sectionEnd();
      dxf.writeObjects(*dw);
      dxf.writeObjectsEnd(*dw);
      dw->dxfEOF();
      dw->close();
      ok = true;
    }
  }
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace host::dxf
