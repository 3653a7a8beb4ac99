/*
 * Reads the marker points out of a drawing group and takes a box from them, turning to the host's
 * own box when too few are found. GetObjectBox runs CBarPointWalker::Collect, whose walks end in
 * OnObject, where points are stored, macros noted and markers deleted. CPointObjWalker gathers
 * points without deleting anything. Both walkers leave their results in members, to be read once
 * the walk is over.
 */
#include "zavizadu/drawing/object_walkers.h"

#include <cmath>

#include "appbase/geometry/object_frames.h"
#include "appbase/host/param_values.h"
#include "hostapi/automation_params.h"

namespace zavizadu {
namespace {

constexpr int kWalkerMinPoints = 4;

// Returns false, with x and y untouched, when no record can be made or the host can't fill it.
bool WalkerReadPoint(const appbase::DocumentDriver& document, dt::reference object, double& x, double& y) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto record = host ? host->NewParamStruct(dt::automation::param::kPointParams) : nullptr;
  if (!record || !document->ReadParams(object, *record, -1)) return false;
  x = appbase::RealOf(record->Property(1));
  y = appbase::RealOf(record->Property(2));
  return true;
}

}  // namespace

bool CBarPointWalker::Collect(const appbase::DocumentDriver& document, dt::reference object, bool deleteMarkers) {
  delete_ = deleteMarkers;
  points.clear();
  macros_.clear();
  if (!document) return false;
  Walk(document, object, appbase::kAnyObject);
  // The loop runs over a copy because OnObject may append to macros_ during these walks, which
  // would invalidate the iterators.
  const std::vector<dt::reference> macros = macros_;
  for (const dt::reference macro : macros) {
    Walk(document, macro, dt::POINT_OBJ);
    Walk(document, macro, dt::CIRCLE_OBJ);
  }
  return static_cast<int>(points.size()) >= kWalkerMinPoints;
}

bool CBarPointWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  switch (document->ObjectType(object)) {
    case dt::CIRCLE_OBJ: {
      const appbase::HostDriver& host = appbase::GetDraftonObject();
      const auto circle = host ? host->NewParamStruct(dt::automation::param::kCircleParams) : nullptr;
      if (circle && document->ReadParams(object, *circle, -1) && appbase::RealOf(circle->Property(3)) <= kMarkerRadius)
        document->DeleteObject(object);
      break;
    }
    case dt::POINT_OBJ: {
      double x = 0, y = 0;
      // The read must come before the deletion below. With delete_ set, the stored reference names
      // an object that is gone, and a point that couldn't be read is deleted as well.
      if (WalkerReadPoint(document, object, x, y)) points.push_back({x, y, object});
      if (delete_) document->DeleteObject(object);
      break;
    }
    case dt::MACRO_OBJ:
      macros_.push_back(object);
      break;
    default:
      break;
  }
  return true;
}

void GetObjectBox(const appbase::DocumentDriver& document, dt::reference object, bool deleteMarkers, double& x0,
                  double& y0, double& x1, double& y1, double& width, double& height, bool alternative) {
  CBarPointWalker walker;
  if (walker.Collect(document, object, deleteMarkers)) {
    // Collect's minimum of four makes index 2 valid. The corners keep their drawing order: (50, 0)
    // and (10, 30) give x0 = 50, x1 = 10, width 40 and height 30.
    x0 = walker.points[0].x, y0 = walker.points[0].y;
    x1 = walker.points[2].x, y1 = walker.points[2].y;
    width = std::fabs(x1 - x0);
    height = std::fabs(y1 - y0);
    return;
  }
  // Markers met by Collect are already deleted here if that was asked for, even when there were
  // fewer than four.
  if (alternative) {
    appbase::DocumentDriver copy = document;
    appbase::GetGroupGabarit(copy, object, x0, y0, x1, y1, width, height);
  } else {
    appbase::GetObjectGabarit(document, object, x0, y0, x1, y1, width, height, false);
  }
}

// Neither found nor points is reset, so a reused walker adds to its earlier results.
bool CPointObjWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  const int type = document->ObjectType(object);
  if (type == dt::POINT_OBJ) {
    double x = 0, y = 0;
    if (WalkerReadPoint(document, object, x, y)) {
      found = true;
      points.push_back({x, y, object});
    }
  } else if (type == dt::MACRO_OBJ) {
    Walk(document, object, dt::POINT_OBJ);
  }
  return true;
}

}  // namespace zavizadu
