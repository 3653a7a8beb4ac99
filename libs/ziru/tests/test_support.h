/*
 * Gives tests a fixture whose library folder points at the installed tree, and a canvas that
 * remembers calls instead of painting. Each drawing call becomes one Item: Make fills kind, points
 * and style, the override adds what its kind needs, and Add stamps the hatch state and appends. A
 * test draws on a canvas, then reads items directly or asks Of for one kind. Nothing here clears
 * items, so a canvas used twice holds both drawings.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/base/library_files.h"
#include "ziru/draw/canvas.h"
#include "host/inspect.h"
#include "libkit/testing/host_test.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace ziru::testing {

inline std::string InstalledLibrary() {
  const char* root = std::getenv("DRAFTON_ROOT");
  // An unset DRAFTON_ROOT gives "/libs/Ziru"; the check is needed because a std::string must not
  // be built from a null pointer.
  return std::string(root ? root : "") + "/libs/Ziru";
}

// Each test gets its own settings folder (Ziru.cfg lives there), a fresh host, an empty input queue
// and the installed tables.
class HostTest : public libkit::testing::HostTest {
 protected:
  HostTest() : libkit::testing::HostTest("ziru") {}
  void SetUp() override {
    libkit::testing::HostTest::SetUp();
    SetLibraryDirForTests(InstalledLibrary());
  }
  void TearDown() override {
    SetLibraryDirForTests("");
    libkit::testing::HostTest::TearDown();
  }
};

// Keeps what an element draws, in order.
class RecordingCanvas : public Canvas {
 public:
  // Which fields mean something depends on kind; the others stay as in a new Item. A circle of
  // radius 5 has its centre as the one point and arc.a = arc.b = 5.
  struct Item {
    std::string kind;  // "line", "arc", "mark", "text", "polyline", "hatch", "end", "dim"
    std::vector<Pt> points;
    EllipticArc arc;
    LinearDim dim;
    std::string text;
    int style = 0;
    bool inHatch = false;
  };
  void Line(Pt a, Pt b, int style) override { Add(Make("line", {a, b}, style)); }
  void Arc(const EllipticArc& arc) override {
    Item i = Make("arc", {}, arc.style);
    i.arc = arc;
    Add(i);
  }
  void CircArc(const CircularArc& arc) override {
    Item i = Make("circarc", {arc.centre, arc.from, arc.to}, arc.style);
    i.arc.a = i.arc.b = arc.r;
    i.arc.direction = arc.direction;
    Add(i);
  }
  void Circle(Pt centre, double r, int style) override {
    Item i = Make("circle", {centre}, style);
    i.arc.a = i.arc.b = r;
    Add(i);
  }
  void Radius(const RadiusDim& dim) override {
    Item i = Make("radius", {dim.centre}, 0);
    i.arc.a = dim.r;
    i.arc.angle1 = dim.angle;
    i.text = dim.text;
    Add(i);
  }
  void Angle(const AngleDim& dim) override {
    Item i = Make("angle", {dim.centre}, 0);
    i.arc.angle1 = dim.a1;
    i.arc.angle2 = dim.a2;
    i.text = dim.text;
    Add(i);
  }
  void PointMark(Pt p, int style) override { Add(Make("mark", {p}, style)); }
  void Text(Pt p, double, const std::string& text) override {
    Item i = Make("text", {p}, 0);
    i.text = text;
    Add(i);
  }
  void Polyline(const std::vector<Pt>& points, int style) override { Add(Make("polyline", points, style)); }
  void BeginHatch(double angle, double step) override {
    // The point is no position: BeginHatch(45, 3) is kept as (45, 3). It is added before the flag
    // goes up, and "end" after it goes down, so both marks count as outside the hatch.
    Add(Make("hatch", {{angle, step}}, 0));
    hatch_ = true;
  }
  void EndHatch() override {
    hatch_ = false;
    Add(Make("end", {}, 0));
  }
  void Dimension(const LinearDim& dim) override {
    Item i = Make("dim", {}, 0);
    i.dim = dim;
    Add(i);
  }
  void Leader(const Callout& callout) override {
    // Here style carries textArgument, not a line style.
    Item i = Make("leader", {callout.centre}, callout.textArgument);
    i.arc.a = callout.r;
    i.arc.angle1 = callout.angle;
    i.text = callout.text;
    Add(i);
  }
  std::vector<Item> items;

  std::vector<Item> Of(const std::string& kind, bool inHatch) const {
    std::vector<Item> out;
    for (const auto& i : items)
      if (i.kind == kind && i.inHatch == inHatch) out.push_back(i);
    return out;
  }

 private:
  static Item Make(const char* kind, std::vector<Pt> points, int style) {
    Item i;
    i.kind = kind;
    i.points = std::move(points);
    i.style = style;
    return i;
  }
  void Add(Item i) {
    i.inHatch = hatch_;
    items.push_back(std::move(i));
  }
  bool hatch_ = false;
};

}  // namespace ziru::testing
