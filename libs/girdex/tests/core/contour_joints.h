#pragma once

#include <string>
#include <vector>

#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/record_attributes.h"
#include "hostapi/record_shapes.h"

// What the shoe and gusset joint tests build on: members made by command 1 and closed contours.
namespace girdex::testing {

class ContourJointTest : public GirdexTest {
 protected:
  // A member of the configuration's default angle on a new segment.
  dt::reference Member(double x1, double y1, double x2, double y2) {
    const dt::reference line = dt::LineSeg(x1, y1, x2, y2, dt::kStyleMain);
    const std::string pick = "[" + std::to_string((x1 + x2) / 2) + ", " + std::to_string((y1 + y2) / 2) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    return line;
  }
  // A closed contour through the points.
  static dt::reference Contour(const std::vector<std::pair<double, double>>& p) {
    dt::Contour(1);
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& a = p[i];
      const auto& b = p[(i + 1) % p.size()];
      dt::LineSeg(a.first, a.second, b.first, b.second, 1);
    }
    return dt::EndObj();
  }
  static dt::reference JointMacro() {
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(girdex1::attr::kJoint));
    const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
    dt::DeleteAttrIterator(it);
    return a == 0 ? 0 : dt::AttrOwner(a);
  }
  template <typename Row>
  static Row RowOf(dt::reference line, double key) {
    Row row{};
    const auto attrs = Attrs(line, key);
    if (!attrs.empty()) dt::ReadAttrRow(attrs.front(), 0, 0, &row, sizeof row);
    return row;
  }
  // The attach point, the leader's shelf and its direction.
  static std::string PickJoint(double x, double y) {
    const auto p = [](double a, double b) {
      return R"({"request": "cursor", "value": {"pick": [)" + std::to_string(a) + ", " + std::to_string(b) + "]}}";
    };
    return p(x, y) + ", " + p(x + 100, y + 300) + ", " + p(x + 200, y + 300);
  }
};

}  // namespace girdex::testing
