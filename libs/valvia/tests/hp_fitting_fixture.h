/*
 * Gives tests a configured library on a new sheet and two ways to look at an element's results.
 * DrawOf runs one view into a temporary group and returns copies of what was drawn.
 * ExpectSpecification compares what services_ has recorded, so the element must have filled its
 * specification first.
 */
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {

// A configured library on a new sheet, with what an element draws sorted by kind.
class HpFittingTest : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // Lines, arcs and ellipse arcs keep their geometry; hatches, circles and ellipses are only
  // counted.
  struct Drawn {
    std::vector<dt::LineSegParam> lines;
    std::vector<dt::ArcParam> arcs;
    std::vector<dt::EllipseArcRecord> ellipseArcs;
    int hatches = 0, circles = 0, ellipses = 0;
  };
  static Drawn DrawOf(CElement& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    Drawn out;
    for (dt::reference o : dt::GroupObjects(group)) {
      unsigned char buffer[256] = {};
      // The returned type tells which record now lies in the buffer, which is why one buffer
      // serves for every kind.
      switch (dt::GetObjParam(o, buffer, sizeof buffer, 0)) {
        case dt::LINESEG_OBJ: {
          dt::LineSegParam line{};
          // Copying avoids reading a record through a pointer into a byte array, which need not be
          // aligned for it.
          std::memcpy(&line, buffer, sizeof line);
          out.lines.push_back(line);
          break;
        }
        case dt::ARC_OBJ: {
          dt::ArcParam arc{};
          std::memcpy(&arc, buffer, sizeof arc);
          out.arcs.push_back(arc);
          break;
        }
        case dt::ELLIPSE_ARC_OBJ: {
          dt::EllipseArcRecord arc{};
          std::memcpy(&arc, buffer, sizeof arc);
          out.ellipseArcs.push_back(arc);
          break;
        }
        case dt::HATCH_OBJ:
          ++out.hatches;
          break;
        case dt::CIRCLE_OBJ:
          ++out.circles;
          break;
        case dt::ELLIPSE_OBJ:
          ++out.ellipses;
          break;
        default:
          break;
      }
    }
    // The group can go now, since the result holds copies and no references to its objects.
    dt::DeleteGroup(group);
    return out;
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    // A dash means that nothing was recorded under this column and number.
    return "-";
  }
  // The items an element wrote into the specification object's column 5, and its mass.
  void ExpectSpecification(std::initializer_list<std::pair<int, const char*>> items, const std::string& mass) const {
    for (const auto& [number, text] : items) EXPECT_EQ(ValueOf(kSpcColumn, number), text) << "item " << number;
    EXPECT_EQ(services_.mass, mass);
  }
  // Usable in the method above its declaration, because member bodies are compiled with the whole
  // class known.
  static constexpr int kSpcColumn = 5;
};

}  // namespace valvia::testing
