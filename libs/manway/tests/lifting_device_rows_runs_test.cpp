// Every row of the three lifting devices' tables, placed through drafton's session runs at the
// pressure, diameter and shell thickness of the row and read back from the saved drawing: the
// bracket is the one its tables key for that row, and the washer, bushes and clamp threaded on its
// arm are bored for its bar and stand in order on the straight part of the arm, from the split pin
// to short of the bend, each touching its neighbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boltset/core/library_dir.h"
#include "libkit/testing/damaged_inputs.h"
#include "manway/part/part_rows.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway::lifting_device_rows {
namespace {

using nlohmann::json;

constexpr double kNear = 1e-6;
constexpr double kPitch = 1000;     // placements stand this far apart along x
constexpr double kBendRadius = 150;  // the bracket's inner bend radius
constexpr double kWasher = 10;       // the washer's thickness
constexpr double kClearance = 1.5;   // most a bore may exceed the bar's radius

struct Box {
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

struct Part {
  Box box;
  std::vector<double> flats;  // y of every horizontal segment
  std::vector<std::array<double, 3>> arcs;
};

// The parts (child macros, with everything drawn inside them) of each device in the drawing, by the
// device's x.
std::map<double, std::vector<Part>> DevicesIn(const std::filesystem::path& drawing) {
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  std::map<long long, std::vector<const json*>> owned;
  for (const json& o : doc["objects"]) owned[o["owner"].get<long long>()].push_back(&o);
  std::map<double, std::vector<Part>> devices;
  for (const json* top : owned[0]) {
    if ((*top)["kind"] != "macro") continue;
    std::vector<Part>& parts = devices[(*top)["data"]["placement"][0].get<double>()];
    for (const json* child : owned[(*top)["ref"].get<long long>()]) {
      if ((*child)["kind"] != "macro") continue;
      Part part;
      std::vector<const json*> open{child};
      while (!open.empty()) {
        const json* o = open.back();
        open.pop_back();
        for (const json* inner : owned[(*o)["ref"].get<long long>()]) {
          const json& d = (*inner)["data"];
          if ((*inner)["kind"] == "macro") {
            open.push_back(inner);
          } else if ((*inner)["kind"] == "segment") {
            part.box.Add(d["a"][0], d["a"][1]);
            part.box.Add(d["b"][0], d["b"][1]);
            if (std::fabs(d["a"][1].get<double>() - d["b"][1].get<double>()) < kNear &&
                std::fabs(d["a"][0].get<double>() - d["b"][0].get<double>()) > kNear)
              part.flats.push_back(d["a"][1]);
          } else if ((*inner)["kind"] == "arc" || (*inner)["kind"] == "circle") {
            part.arcs.push_back({d["c"][0], d["c"][1], d["r"]});
          }
        }
      }
      parts.push_back(part);
    }
  }
  return devices;
}

PartRows Table(const char* file, int columns) {
  boltset::SetLibraryDirForTests(testing::InstalledLibrary());
  PartRows rows;
  EXPECT_TRUE(ReadPartRows(file, columns, rows)) << file;
  boltset::SetLibraryDirForTests("");
  return rows;
}

const PartRow* RowOf(const PartRows& rows, double key) {
  for (const PartRow& r : rows)
    if (r[0] == key) return &r;
  return nullptr;
}

std::string Text(double v) { return ValueText(v); }

struct Device {
  int command;
  const char* table;
  const char* bracket;
  bool clamp;  // kind 12: washer, clamp, bush; the others washer, bush 5, bush 2
};

void PrintTo(const Device& d, std::ostream* os) { *os << d.command; }

class LiftingDeviceRows : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Device> {
 protected:
  LiftingDeviceRows() : DamagedInputTest("manway-lifting-device-rows") {}
};

TEST_P(LiftingDeviceRows, EveryRowStandsOnTheStraightArm) {
  const Device& device = GetParam();
  const PartRows rows = Table(device.table, 7), brackets = Table(device.bracket, 7);
  const PartRows bush2 = Table("_2013_234_2.loa", 4), bush5 = Table("_2013_234_5.loa", 4);
  const PartRows washers = Table("_2013_9.loa", 3), clamps = Table("_2013_249.loa", 8), pins = Table("shplnt.loa", 4);
  ASSERT_FALSE(rows.empty());
  const PartRow* pin = RowOf(pins, 6.3);
  ASSERT_NE(pin, nullptr);

  json input = json::array(), commands = json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    commands.push_back(device.command);
    input.push_back({{"form", "Подъемно-поворотное устройство"}});
    for (int cell = 0; cell < 3; ++cell)
      input.push_back({{"edit", "paramGrid"}, {"row", cell}, {"value", Text(rows[i][static_cast<std::size_t>(cell)])}});
    input.push_back({{"click", "btnOk"}});
    input.push_back({{"request", "placement"}, {"value", {{"pick", {static_cast<double>(i) * kPitch, 0}}, {"angle", 0}}}});
    input.push_back({{"request", "placement"}, {"cancel", true}});
  }
  const std::string name = "device-" + std::to_string(device.command);
  const auto run = libkit::testing::RunScriptJson(
      Out() / (name + ".json"),
      {{"document", {{"new", "fragment"}}}, {"library", "Manway"}, {"commands", commands}, {"input", input}, {"save", name + ".hdw"}},
      Out());
  ASSERT_TRUE(run.ok) << run.error;
  const auto devices = DevicesIn(Out() / (name + ".hdw"));
  ASSERT_EQ(devices.size(), rows.size());

  std::size_t i = 0;
  for (const auto& [x, parts] : devices) {
    const PartRow& row = rows[i++];
    SCOPED_TRACE(Text(row[0]) + " MPa, Dy " + Text(row[1]) + ", shell " + Text(row[2]));
    const PartRow* keyed = nullptr;
    for (const PartRow& b : brackets)
      if (b[0] == row[0] && b[1] == row[1] && b[2] == row[2]) keyed = &b;
    ASSERT_NE(keyed, nullptr) << "the bracket's table keys every thickness the device offers";
    const double bar = (*keyed)[3], armEnd = x - (*keyed)[5];
    EXPECT_EQ(row[3], bar) << "the row names its bracket's bar";

    // The bracket: its bend's arcs of 150 and 150 + d about the start of the bend.
    double bend = 0, axis = 0;
    bool seen = false;
    for (const Part& p : parts)
      for (const auto& a : p.arcs)
        if (std::fabs(a[2] - kBendRadius - bar) < kNear) {
          bend = a[0], axis = a[1] - kBendRadius - bar / 2, seen = true;
          EXPECT_NEAR(p.box.x0, armEnd, kNear) << "the arm's end";
        }
    ASSERT_TRUE(seen) << "a bracket of bar " << bar;

    // The split pin in the arm's end hole, and what is threaded on the arm beyond it.
    double pinEdge = std::numeric_limits<double>::quiet_NaN();
    std::vector<const Part*> threaded;
    for (const Part& p : parts) {
      const double middle = (p.box.y0 + p.box.y1) / 2;
      if (std::fabs(middle - axis) > kNear) continue;
      if (p.box.x1 < armEnd + 20 && p.box.x0 > armEnd) {
        pinEdge = p.box.x1;
      } else if (p.box.x0 > armEnd && p.box.x1 - p.box.x0 < 2 * kBendRadius && p.box.y1 - p.box.y0 > bar) {
        threaded.push_back(&p);
      }
    }
    EXPECT_NEAR(pinEdge, armEnd + 10 + (*pin)[2] / 2, kNear) << "the pin's wire, seen end-on";
    std::sort(threaded.begin(), threaded.end(), [](const Part* a, const Part* b) { return a->box.x0 < b->box.x0; });
    ASSERT_EQ(threaded.size(), 3u);

    const PartRow* washer = RowOf(washers, bar);
    const PartRow* b2 = RowOf(bush2, bar);
    const PartRow* b5 = RowOf(bush5, bar);
    ASSERT_TRUE(washer && b2 && b5) << "washer and bushes for bar " << bar;
    double across = 0;
    for (const PartRow& c : clamps)
      if (c[0] == row[0] && c[1] == row[1]) across = c[3];
    const std::vector<double> lengths{kWasher, device.clamp ? across : (*b5)[3], (*b2)[3]};

    double at = pinEdge, stack = 0;
    for (std::size_t k = 0; k < threaded.size(); ++k) {
      SCOPED_TRACE("part " + std::to_string(k) + " from the pin");
      const Part& p = *threaded[k];
      EXPECT_NEAR(p.box.x0, at, kNear) << "touches its neighbour";
      EXPECT_NEAR(p.box.x1 - p.box.x0, lengths[k], kNear);
      at = p.box.x1;
      stack += p.box.x1 - p.box.x0;
      double bore = std::numeric_limits<double>::max();
      for (double y : p.flats) bore = std::min(bore, std::fabs(y - axis));
      EXPECT_GT(bore, bar / 2) << "bored for the bar";
      EXPECT_LE(bore, bar / 2 + kClearance) << "bored for the bar";
    }
    EXPECT_LE(at, bend + kNear) << "the last part ends on the straight arm";
    EXPECT_NEAR(row[5], stack, kNear) << "the row's length of what is threaded on the arm";
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, LiftingDeviceRows,
                         ::testing::Values(Device{4053, "_2013_1.loa", "_2013_217_1.loa", false},
                                           Device{4054, "_2013_2.loa", "_2013_217_2.loa", false},
                                           Device{4055, "_2013_3.loa", "_2013_217_3.loa", true}),
                         [](const auto& info) { return std::to_string(info.param.command); });

}  // namespace
}  // namespace manway::lifting_device_rows
