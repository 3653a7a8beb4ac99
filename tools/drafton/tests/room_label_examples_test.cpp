#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/persist/document_json.h"
#include "host/render/render.h"

// Room labels the host mirrored (in x, in y, in a slanted line) or turned by 180 degrees, then written
// back by the room form's "Закрыть": every text reads upright, its box where the mirror or the turn
// put the label's, the fire category inside its frame.

namespace room_label_examples {
namespace {

namespace fs = std::filesystem;

constexpr double kScale = 0.02;                 // the plan's view, 1:50
constexpr double kTextHeight = 5.0 / kScale;    // the current text height, 5 paper mm
constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct Text {
  double x = 0, y = 0, angle = 0;
  bool mirrored = false;
};

struct Saved {
  std::vector<std::pair<std::string, Text>> texts;
  std::vector<std::array<double, 4>> segments;
  std::map<std::string, double> widths;  // each text's length as the sheet lays it out, drawing mm
};

Saved Read(const std::string& example) {
  std::ifstream in(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + ".hdw"));
  const nlohmann::json doc = nlohmann::json::parse(in);
  Saved saved;
  std::string error;
  const auto laid = host::LoadDocumentFile(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + ".hdw"), &error);
  EXPECT_TRUE(laid) << error;
  if (laid)
    for (const auto& item : host::render::BuildDisplayList(*laid, {}).items)
      if (const auto* run = std::get_if<host::render::TextRun>(&item.shape)) saved.widths[run->text] = run->width / kScale;
  for (const auto& o : doc["objects"]) {
    const auto& d = o["data"];
    if (o["kind"] == "text") {
      std::string words;
      for (const auto& line : d["lines"])
        for (const auto& item : line["items"]) words += item["text"].get<std::string>();
      saved.texts.push_back({words, {d["p"][0].get<double>(), d["p"][1].get<double>(), d.value("angle", 0.0),
                                     d.value("mirrored", false)}});
    }
    if (o["kind"] == "segment" && o["owner"].get<int>() != 0)
      saved.segments.push_back({d["a"][0].get<double>(), d["a"][1].get<double>(), d["b"][0].get<double>(),
                                d["b"][1].get<double>()});
  }
  return saved;
}

// The text reads at the angle (degrees) with its box's lower-left corner at (x, y).
void ExpectReadingAt(const Saved& saved, const std::string& words, double x, double y, double angle = 0) {
  for (const auto& [w, t] : saved.texts) {
    if (w != words) continue;
    EXPECT_NEAR(std::remainder(t.angle - angle, 360.0), 0.0, 1e-4) << words;  // the line is 30 degrees to 5 places
    EXPECT_FALSE(t.mirrored) << words;
    EXPECT_NEAR(t.x, x, 0.01) << words;
    EXPECT_NEAR(t.y, y, 0.01) << words;
    return;
  }
  ADD_FAILURE() << words << " is not in the drawing";
}

// The category "В1" reads upright, centred in its 5 x 8 mm frame (drawn in the label's frame).
void ExpectCategoryInItsFrame(const Saved& saved) {
  ASSERT_EQ(saved.segments.size(), 4u);
  double cx = 0, cy = 0;
  for (const auto& s : saved.segments) {
    const double side = std::hypot(s[2] - s[0], s[3] - s[1]);
    EXPECT_TRUE(std::fabs(side - 5 / kScale) < 1e-6 || std::fabs(side - 8 / kScale) < 1e-6) << side;
    cx += (s[0] + s[2]) / 8;
    cy += (s[1] + s[3]) / 8;
  }
  for (const auto& [w, t] : saved.texts) {
    if (w != "В1") continue;
    EXPECT_TRUE(std::cos(t.angle * kDegree) > -1e-9) << "reads from the bottom or the right: " << t.angle;
    const double half = saved.widths.at("В1") / 2, up = kTextHeight / 2, c = std::cos(t.angle * kDegree),
                 sn = std::sin(t.angle * kDegree);
    EXPECT_NEAR(t.x + half * c - up * sn, cx, 0.01);
    EXPECT_NEAR(t.y + half * sn + up * c, cy, 0.01);
    return;
  }
  ADD_FAILURE() << "no category text";
}

// "Кабинет" (its point at (2000, 1500)) mirrored in x = 2000, "Коридор" (at (5500, 1500), with the fire
// category) in the 30 degree line through its point.
TEST(RoomLabelExamples, MirroredLabelsReadUprightWhereTheMirrorPutThem) {
  const Saved saved = Read("roda-12-room-labels-mirror-edit");
  ASSERT_EQ(saved.texts.size(), 5u);
  const auto W = [&](const char* words) { return saved.widths.at(words); };
  ExpectReadingAt(saved, "Кабинет", 3000 - W("Кабинет"), 2500);
  ExpectReadingAt(saved, "12.00", 2000 - W("12.00"), 1500);
  // The slanted line reflects an offset (u, v) into (u cos 60 + v sin 60, u sin 60 - v cos 60): each
  // box where the mirror put it, its text along the mirrored line (60 degrees) from the box's side
  // that reads.
  const auto reflected = [](double u, double v) {
    return std::pair{5500 + u * std::cos(60 * kDegree) + v * std::sin(60 * kDegree),
                     1500 + u * std::sin(60 * kDegree) - v * std::cos(60 * kDegree)};
  };
  const auto name = reflected(-1000, 1000 + kTextHeight);
  ExpectReadingAt(saved, "Коридор", name.first, name.second, 60);
  const auto area = reflected(0, kTextHeight);
  ExpectReadingAt(saved, "9.00", area.first, area.second, 60);
  ExpectCategoryInItsFrame(saved);
}

// "Кабинет" mirrored in y = 2000, "Коридор" turned 180 degrees about its point.
TEST(RoomLabelExamples, LabelsMirroredInYOrTurnedOverReadUpright) {
  const Saved saved = Read("roda-12-room-labels-turn-edit");
  ASSERT_EQ(saved.texts.size(), 5u);
  const auto W = [&](const char* words) { return saved.widths.at(words); };
  ExpectReadingAt(saved, "Кабинет", 1000, 1500 - kTextHeight);
  ExpectReadingAt(saved, "12.00", 2000, 2500 - kTextHeight);
  ExpectReadingAt(saved, "Коридор", 6500 - W("Коридор"), 500 - kTextHeight);
  ExpectReadingAt(saved, "9.00", 5500 - W("9.00"), 1500 - kTextHeight);
  ExpectCategoryInItsFrame(saved);
}

}  // namespace
}  // namespace room_label_examples
