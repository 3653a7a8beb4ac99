/*
 * Lets the user pick drawing objects and writes their points to a text file, in a coordinate
 * system the user places. ExportCoordinates drives it: PickCallback gathers the selection into a
 * Picking, AskPoint supplies the axis points, AxisAngle turns two of them into a rotation, and
 * WriteCoordinateFile saves what CoordinateLines formats. Selection comes first, then origin, x
 * axis and y axis; giving up at any of these steps ends the command before a file name is asked
 * for.
 */
#include "rizizi/export/coordinate_export.h"

#include <algorithm>
#include <cmath>

#include "hostapi/documents.h"
#include "hostapi/file_dialogs.h"
#include "hostapi/geometry.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/parray.h"
#include "platform/files.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {
namespace {

// One selected host object.
struct RefObj {
  dt::reference object = 0;
};

constexpr double kSearchDistance = 1000;
// PickCallback tests dt::kCommandPick before the finish number, so neither menu number may equal
// it.
constexpr int kMenuFinish = 1;
constexpr int kMenuAbort = 2;

struct Picking {
  PArray<RefObj> selection{true, 1};
  bool finished = false;
};

// What can be picked: segments, curves and polylines (their points are written), contours (none).
bool Pickable(int type) {
  return type == dt::LINESEG_OBJ || type == dt::BEZIER_OBJ || type == dt::POLYLINE_OBJ || type == dt::CONTOUR_OBJ;
}

// Picks return 1 even when the object is refused or already known; other commands return 0. Only
// the finish entry sets `finished`, so any other ending leaves it false and ExportCoordinates
// writes nothing.
int PickCallback(int command, double* x, double* y, dt::RequestInfo* request, void*, int dynamic) {
  auto* picking = static_cast<Picking*>(request->libraryObject);
  if (dynamic) return 1;
  if (command == dt::kCommandPick) {
    const dt::reference o = dt::FindObjectNear(*x, *y, kSearchDistance);
    if (!o || !Pickable(dt::ObjectType(o))) {
      dt::Error(LoadLibString(ids::kObjectNotHandled));
      return 1;
    }
    // A second click on the same object neither adds nor removes it, so its points are written
    // once.
    const bool known = std::any_of(picking->selection.begin(), picking->selection.end(),
                                   [&](const RefObj* r) { return r->object == o; });
    if (!known) {
      picking->selection.Add(new RefObj{o});
      dt::LightObj(o, 1);
    }
    return 1;
  }
  if (command == kMenuFinish) picking->finished = true;
  return 0;
}

bool AskPoint(int prompt, double& x, double& y) {
  dt::RequestInfo request;
  request.prompt = LoadLibString(prompt);
  return dt::Cursor(request, x, y, nullptr) != 0;
}

}  // namespace

double AxisAngle(double dxIn, double dyIn) {
  const float dx = static_cast<float>(dxIn), dy = static_cast<float>(dyIn);
  // The quadrant comes from the signs: (1, 1) gives 45, (-1, 1) gives 180 - 45 = 135, (-1, -1)
  // gives 180 + 45 = 225 and (1, -1) gives -45. Results thus run from -90 up to below 270.
  if (dx != 0 && dy != 0) {
    const double g = dt::AtanD(std::fabs(dy) / std::fabs(dx));
    if (dx > 0) return dy >= 0 ? g : -g;
    return dy >= 0 ? 180 - g : 180 + g;
  }
  if (dy == 0) return dx > 0 ? 0 : dx < 0 ? 180 : 0;
  return dy > 0 ? 90 : -90;
}

std::string CoordinateLines(const std::vector<dt::reference>& objects, double ox, double oy, double angle) {
  const double c = dt::CosD(angle), s = dt::SinD(angle);
  std::string out;
  for (dt::reference o : objects) {
    std::vector<dt::MathPoint> points;
    // An object whose points can't be had adds no lines, and the rest are still written.
    if (!dt::ObjectPoints(o, points)) continue;
    for (const auto& p : points) {
      const double x = p.x - ox, y = p.y - oy;
      // Shifts to the origin, then turns by minus the angle. With origin (10, 0) and angle 90, the
      // point (10, 5) becomes (0, 5) and is written as 5.00 and 0.00.
      out += platform::Sprintf("%0.2f    %0.2f", x * c + y * s, -x * s + y * c);
      // The exchange file keeps the line ends it had on Windows.
      out += "\r\n";
    }
  }
  return out;
}

int WriteCoordinateFile(const std::vector<dt::reference>& objects, double ox, double oy, double angle) {
  std::string path = LoadLibString(ids::kExportFileName);
  if (!dt::SaveFileDialog(LoadLibString(ids::kExportFileFilter), LoadLibString(ids::kExportSaveTitle), path)) return 0;
  const std::string target = platform::ResolvePathForWrite(path);
  if (!platform::WriteFileAtomic(target, CoordinateLines(objects, ox, oy, angle))) {
    // The message shows the path as chosen, not the resolved one. The result is still 1, which
    // means only that a name was chosen.
    dt::Error(platform::Sprintf(LoadLibString(ids::kCannotSaveFile).c_str(), path));
  }
  return 1;
}

void ExportCoordinates() {
  Picking picking;
  dt::RequestInfo request;
  request.prompt = LoadLibString(ids::kPickObject);
  request.menu = {{kMenuFinish, "Закончить выбор объектов и создать файл"}, {kMenuAbort, "Прервать выполнение команды"}};
  request.callback = &PickCallback;
  request.libraryObject = &picking;
  double x = 0, y = 0;
  dt::Cursor(request, x, y, nullptr);
  std::vector<dt::reference> objects;
  for (const RefObj* r : picking.selection) objects.push_back(r->object);
  // Its destructor removes the highlight on every return below, so it must be set up before the
  // first of them and after `objects`, which it refers to.
  struct Unlight {
    const std::vector<dt::reference>& objects;
    ~Unlight() {
      for (dt::reference o : objects) dt::LightObj(o, 0);
    }
  } unlight{objects};
  if (!picking.finished) return;
  if (objects.empty()) {
    dt::Error(LoadLibString(ids::kNothingPicked));
    return;
  }
  const int type = GetActiveDocType();
  if (type == dt::kDocSheetStandard || type == dt::kDocSheetUser) dt::MakeViewCurrent(dt::ObjectView(objects.front()));
  double ox = 0, oy = 0, px = 0, py = 0, qx = 0, qy = 0;
  if (!AskPoint(ids::kPickOrigin, ox, oy)) return;
  if (!AskPoint(ids::kPickAxisX, px, py)) return;
  // AxisAngle would answer 0 for coincident points, so they have to be refused before the call.
  if (px == ox && py == oy) {
    dt::Error(LoadLibString(ids::kAxisXUndefined));
    return;
  }
  const double angle = AxisAngle(px - ox, py - oy);
  if (!AskPoint(ids::kPickAxisY, qx, qy)) return;
  // The third point must differ from both the origin and the x axis point.
  const bool distinct = (qx != ox || qy != oy) && (qx != px || qy != py);
  if (!distinct) {
    dt::Error(LoadLibString(ids::kAxisYUndefined));
    return;
  }
  WriteCoordinateFile(objects, ox, oy, angle);
}

}  // namespace rizizi
