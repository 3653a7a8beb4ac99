#pragma once

#include <string>
#include <utility>
#include <vector>

#include "browser/browser.h"
#include "columns/pole.h"
#include "host/model/object.h"
#include "roda_test_support.h"
#include "walls/wall.h"

namespace roda::testing {

// A drawing with wall and column styles of its own, and walls and columns stored as the commands
// store them.
class WallNetworkTest : public RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  CBrowser& Browser() { return GetVoreApp().GetBrowser(); }

  // Layers as (hatch, thickness).
  void AddWallStyle(const std::string& name, const std::vector<std::pair<int, double>>& layers) {
    CWallStyle style;
    for (const auto& [hatch, thickness] : layers) style.layers.push_back(CWallLayer{hatch, thickness, 20.0, 45.0});
    Browser().wallStyles.documentStyles.Set(name, style);
  }
  void AddColumnStyle(const std::string& name, int hatch, double depth, double width) {
    CPoleStyle style;
    style.hatch = hatch;
    style.depth = depth;
    style.width = width;
    style.hatchStep = 20.0;
    Browser().columnStyles.documentStyles.Set(name, style);
  }

  dt::reference PlaceWall(double x1, double y1, double x2, double y2, const std::string& style,
                          double baseOffset = 0, int drawMode = 0) {
    CWall wall;
    wall.Wall().styleName = style;
    wall.Wall().baseOffset = baseOffset;
    wall.Wall().drawMode = drawMode;
    wall.SetPosition(x1, y1);
    wall.SetEnd(x2, y2);
    wall.Draw(false, false, 0);
    wall.StoreParams(0);
    return wall.Data().objectRef;
  }
  dt::reference PlaceColumn(double x, double y, const std::string& style, int anchor = 5) {
    CPole pole;
    pole.Pole().styleName = style;
    pole.Pole().anchor = anchor;
    pole.SetPosition(x, y);
    pole.Draw(false, false, 0);
    pole.StoreParams(0);
    return pole.Data().objectRef;
  }

  struct Line {
    double x1, y1, x2, y2;
    int style;
    dt::reference owner;
  };
  // The document's segments that are no hatch boundary.
  static std::vector<Line> Lines() {
    std::vector<Line> lines;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        lines.push_back({s->a.x, s->a.y, s->b.x, s->b.y, o.style, o.owner.value()});
      }
    }
    return lines;
  }
};

}  // namespace roda::testing
