/*
 * Gives the wall tests a bound sheet, styles in the document's own lists, and walls, columns and
 * openings stored as finished objects. Elements find their style by name, so a style has to be
 * added before an element that uses it is placed. The placing methods return the reference of the
 * stored object, with which a test can edit it or read its placement.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "roda/browser/browser.h"
#include "roda/columns/pole.h"
#include "host/model/object.h"
#include "roda_test_support.h"
#include "roda/walls/wall.h"

namespace roda::testing {

// A drawing with wall and column styles of its own, and walls and columns stored as the commands
// store them.
class WallNetworkTest : public RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  CBrowser& Browser() { return GetVoreApp().context.Styles(); }

  // Layers as (hatch, thickness).
  void AddWallStyle(const std::string& name, const std::vector<std::pair<int, double>>& layers) {
    CWallStyle style;
    // The last two values are the same for every layer, so test walls differ only in hatch and
    // thickness.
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
    CWall wall(testing::LibraryContext());
    wall.Wall().styleName = style;
    wall.Wall().baseOffset = baseOffset;
    wall.Wall().drawMode = drawMode;
    wall.SetPosition(x1, y1);
    wall.SetEnd(x2, y2);
    // The geometry is set before drawing and the record stored after it, so the returned reference
    // names an object that carries its parameters.
    wall.Draw(false, false, 0);
    wall.StoreParams(0);
    return wall.Data().objectRef;
  }
  // Anchor 5 puts the middle of the section at (x, y).
  dt::reference PlaceColumn(double x, double y, const std::string& style, int anchor = 5) {
    CPole pole(testing::LibraryContext());
    pole.Pole().styleName = style;
    pole.Pole().anchor = anchor;
    pole.SetPosition(x, y);
    pole.Draw(false, false, 0);
    pole.StoreParams(0);
    return pole.Data().objectRef;
  }

  // An opening's object as its element stores it: a macro holding the record's block.
  template <class Record>
  static dt::reference PlaceOpening(Record record, int command) {
    auto& doc = appbase::GetDocument2D();
    const auto params = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kUserParams);
    params->Init();
    // The record first declares its fields in the fresh block; only then can WriteParams fill them
    // for the macro.
    record.ReadParams(testing::LibraryContext().Document(), *params, CElementData::kDeclare, false, 0);
    params->SetProperty(3, std::int32_t{command});
    doc->BeginGroup(1);
    doc->BeginMacro(0);
    doc->DrawLine(0, 0, record.width, 0, 1);
    // Closes the macro and yields its reference, which WriteParams needs while the surrounding
    // group is still open.
    const dt::reference macro = doc->EndText();
    record.WriteParams(testing::LibraryContext().Document(), *params, macro, true, 0);
    doc->FixGroup(doc->EndGroup());
    return macro;
  }

  struct Line {
    double x1, y1, x2, y2;
    int style;
    dt::reference owner;
  };
  // The document's segments that are no hatch boundary.
  static std::vector<Line> Lines() {
    // Lines keep the document's order, so a test can drop those that were there before its own
    // drawing from the front.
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
