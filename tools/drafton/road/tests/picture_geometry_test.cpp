#include "pictures/picture_geometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include <unistd.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"

namespace {

namespace fs = std::filesystem;
using host::render::DisplayList;
using host::render::TextRun;

// A member drawn as its outline and its mark, saved, then read back as the road reads a picture.
class RoadPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dir_ = fs::temp_directory_path() / ("road-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    host::inspect::Reset();
    fs::remove_all(dir_);
  }
  // The outline from (x, 100) to (x + 200, 120), drawn forwards or backwards, and its mark.
  DisplayList Member(const std::string& name, double x, bool backwards) {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    EXPECT_NE(dt::CreateDocument(r), 0);
    const double corners[4][2] = {{x, 100}, {x + 200, 100}, {x + 200, 120}, {x, 120}};
    for (int i = 0; i < 4; ++i) {
      const auto& a = corners[i];
      const auto& b = corners[(i + 1) % 4];
      if (backwards) dt::LineSeg(b[0], b[1], a[0], a[1], 1);
      else dt::LineSeg(a[0], a[1], b[0], b[1], 1);
    }
    dt::ArcByAngle(x + 100, 110, 5, backwards ? 180 : 0, backwards ? 0 : 180, backwards ? -1 : 1, 1);
    dt::Text(x + 90, 125, 0, 3.5, 1, 0, "Б1");
    const fs::path file = dir_ / (name + ".hdw");
    EXPECT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file.string()));
    std::string error;
    const auto list = road::DisplayListOf(file, &error);
    EXPECT_TRUE(list.has_value()) << error;
    return list.value_or(DisplayList{});
  }
  fs::path dir_;
};

TEST_F(RoadPictures, TheSameDrawingDrawnTheOtherWayIsTheSame) {
  const DisplayList forwards = Member("forwards", 50, false), backwards = Member("backwards", 50, true);
  EXPECT_EQ(road::GeometryDifferences(forwards, backwards), "");
  EXPECT_EQ(road::TextsToTurnFor(forwards), "");
}

TEST_F(RoadPictures, AMemberLeftOffItsLineIsFound) {
  const DisplayList there = Member("there", 50, false), off = Member("off", 55, false);
  const std::string d = road::GeometryDifferences(there, off);
  EXPECT_NE(d.find("only before"), std::string::npos) << d;
  EXPECT_NE(d.find("line"), std::string::npos) << d;
}

// Turned over in its own box the text is where it was, but the sheet must be turned to read it.
TEST_F(RoadPictures, ATextLeftUpsideDownIsFoundThoughItStandsInItsBox) {
  const DisplayList upright = Member("upright", 50, false);
  DisplayList turned = upright;
  int texts = 0;
  for (auto& item : turned.items) {
    auto* t = std::get_if<TextRun>(&item.shape);
    if (!t || t->text != "Б1") continue;
    ++texts;
    t->p = {t->p.x + t->width, t->p.y + t->height};
    t->angle = 180;
  }
  ASSERT_EQ(texts, 1);
  EXPECT_EQ(road::GeometryDifferences(upright, turned), "");
  const std::string listed = road::TextsToTurnFor(turned);
  EXPECT_NE(listed.find("\"Б1\" at 180 degrees"), std::string::npos) << listed;
  // Read upwards (from the right side of the sheet) it needs no turn.
  for (auto& item : turned.items)
    if (auto* t = std::get_if<TextRun>(&item.shape)) t->angle = 90;
  EXPECT_EQ(road::TextsToTurnFor(turned), "");
}

}  // namespace
