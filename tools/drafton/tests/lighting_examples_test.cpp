#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "example_runs.h"

// The point calculation example leaves its documents in the room's results folder beside the plan and
// its isolux lines and norm text on the plan.

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

TEST(LightingExamples, ThePointCalculationWritesItsResultsFolderAndMarksThePlan) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-pointcalc";
  // The results lie beside the plan the script opened (its copy in the run's folder).
  const fs::path folder = run / "dadezuvo-plan" / "Офис_101.01";
  for (const char* name : {"Dovozoze_Work_Surface.hdw", "Dovozoze_Work_Surface.hpt", "Dovozoze_Work_Surface.hsp",
                           "Dovozoze_Ceiling.hdw", "Dovozoze_Ceiling.hpt", "Dovozoze_Ceiling.hsp"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  // One specification line a point of the 11 x 9 grid.
  ASSERT_TRUE(fs::exists(folder / "Dovozoze_Work_Surface.hsp"));
  EXPECT_EQ(ReadJson(folder / "Dovozoze_Work_Surface.hsp")["objects"].size(), 99u);

  // The luminaires hang at the room's height, in the ceiling's plane: the ceiling gets no light from
  // them (raised to the distance clamp they gave it some 10^22 lx).
  std::vector<std::string> table;
  const nlohmann::json ceiling = ReadJson(folder / "Dovozoze_Ceiling.hdw");
  for (const auto& o : ceiling["objects"])
    if (o["kind"] == "text") table.push_back(o["data"]["lines"][0]["items"][0]["text"].get<std::string>());
  const auto emax = std::find(table.begin(), table.end(), "E max");
  ASSERT_NE(emax, table.end());
  ASSERT_NE(emax + 1, table.end());
  EXPECT_EQ(*(emax + 1), "0");

  const nlohmann::json plan = ReadJson(run / "dadezuvo-104-pointcalc.hdw");
  // The contours lie in the level macros inside a surface's isolux macro: two levels of owners.
  std::map<int, int> owners;
  for (const auto& o : plan["objects"]) owners[o["ref"].get<int>()] = o["owner"].get<int>();
  int norms = 0, contours = 0;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] == "text" && o["data"]["lines"][0]["items"][0]["text"] == "300 лк") ++norms;
    const int owner = o["owner"].get<int>();
    if (o["kind"] == "curve" && owner != 0 && owners[owner] != 0) ++contours;
  }
  EXPECT_EQ(norms, 1);
  EXPECT_GE(contours, 6) << "a contour at least for each level of the working surface";
}

// The sheet heights (mm) that the points and contours of a result drawing's isolux view reach.
std::pair<double, double> IsoluxBand(const nlohmann::json& drawing) {
  std::map<int, const nlohmann::json*> views;
  for (const auto& v : drawing["views"]) views[v["ref"].get<int>()] = &v;
  double low = 1e300, high = -1e300;
  for (const auto& o : drawing["objects"]) {
    const auto view = views.find(o["view"].get<int>());
    if (view == views.end() || (*view->second)["name"] != "Изолюксы") continue;
    std::vector<double> ys;
    if (o["kind"] == "point") ys.push_back(o["data"]["p"][1].get<double>());
    if (o["kind"] == "curve")
      for (const auto& p : o["data"]["points"]) ys.push_back(p[1].get<double>());
    for (double y : ys) {
      const double sheet = (*view->second)["y"].get<double>() + y * (*view->second)["scale"].get<double>();
      low = std::min(low, sheet);
      high = std::max(high, sheet);
    }
  }
  return {low, high};
}

// The E normalised, min, average, max and average/min cells of a result drawing's table.
std::vector<std::string> ResultTable(const fs::path& drawing) {
  std::vector<std::string> texts;
  const nlohmann::json doc = ReadJson(drawing);
  for (const auto& o : doc["objects"])
    if (o["kind"] == "text") texts.push_back(o["data"]["lines"][0]["items"][0]["text"].get<std::string>());
  const auto first = std::find(texts.begin(), texts.end(), "E нормируемое");
  if (first == texts.end() || texts.end() - first < 10) return {};
  std::vector<std::string> values;
  for (auto t = first + 1; values.size() < 5; t += 2) values.push_back(*t);
  return values;
}

constexpr double kRoomLightValuesType = 323357015162.0;

// The lighting values (rows of the room attribute) on every room of a plan, one per room.
std::vector<nlohmann::json> RoomLightValues(const nlohmann::json& plan, int* rooms) {
  *rooms = 0;
  std::vector<nlohmann::json> values;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] != "macro" || o["owner"].get<int>() != 0 || o["data"]["library"] != "Plandir\\Roda.dtw") continue;
    ++*rooms;
    for (const auto& a : plan["attributes"])
      if (a["key"].get<double>() == kRoomLightValuesType && a["owner"] == o["ref"]) values.push_back(a["rows"][0]);
  }
  return values;
}

// The room form closed with nothing changed redraws every room and each keeps its lighting values:
// the working surface is calculated as without the form between the group and the calculation.
TEST(LightingExamples, TheRoomFormKeepsEachRoomsLightingValues) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-101-keeps-room-values";
  int rooms = 0;
  const auto values = RoomLightValues(ReadJson(run / "dadezuvo-101-keeps-room-values.hdw"), &rooms);
  EXPECT_EQ(rooms, 2);
  ASSERT_EQ(values.size(), 2u);
  for (const auto& row : values)
    EXPECT_EQ(row, nlohmann::json::parse(R"(["850", "3000", "0.699999988", "0.5", "0.300000012", "300", "1.10000002", "1.5"])"));
  const auto kept = ResultTable(run / "dadezuvo-plan" / "Офис_101.01" / "Dovozoze_Work_Surface.hdw");
  const auto direct = ResultTable(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-pointcalc" / "dadezuvo-plan" /
                                  "Офис_101.01" / "Dovozoze_Work_Surface.hdw");
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_EQ(kept, direct);
  EXPECT_EQ(kept, (std::vector<std::string>{"300", "163", "417", "617", "2.6"}));
}

// Rooms without stored values take the form's reflectances (0.8 / 0.8 / 0.3, which the tables hold
// no row for): the working surface is calculated, lighter than at 0.7 / 0.5 / 0.3, and the rooms keep
// the values they were calculated with.
TEST(LightingExamples, RoomsWithoutStoredValuesAreCalculatedWithTheDefaults) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-default-reflectances";
  const auto table = ResultTable(run / "dadezuvo-group-without-values" / "Офис_101.01" / "Dovozoze_Work_Surface.hdw");
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table, (std::vector<std::string>{"300", "180", "461", "682", "2.6"}));
  int rooms = 0;
  const auto values = RoomLightValues(ReadJson(run / "dadezuvo-104-default-reflectances.hdw"), &rooms);
  ASSERT_EQ(values.size(), 2u);
  for (const auto& row : values) {
    EXPECT_EQ(row[2], "0.800000012");
    EXPECT_EQ(row[3], "0.800000012");
    EXPECT_EQ(row[4], "0.300000012");
  }
}

// The ceiling's result drawing shows it where the working surface's shows that one, on its sheet.
TEST(LightingExamples, TheCeilingResultDrawingTakesTheWorkingSurfacesBandOnItsSheet) {
  const fs::path folder =
      fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-all-surfaces" / "dadezuvo-plan" / "Офис_101.01";
  const auto work = IsoluxBand(ReadJson(folder / "Dovozoze_Work_Surface.hdw"));
  const auto ceiling = IsoluxBand(ReadJson(folder / "Dovozoze_Ceiling.hdw"));
  EXPECT_NEAR(work.first, 129.2, 0.5);
  EXPECT_NEAR(work.second, 245.8, 0.5);
  EXPECT_NEAR(ceiling.first, work.first, 0.5);
  EXPECT_NEAR(ceiling.second, work.second, 0.5);
}

// Six ceiling downlights (the office of the point calculation) light the walls by their intensity toward
// each wall point, met at the wall's incidence: the walls get less than the desk under them. The minimum,
// average and maximum of every surface's result table, computed by hand with the point method.
TEST(LightingExamples, TheWallsTakeTheLuminairesIntensityTowardEachPoint) {
  const fs::path folder = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-walls" / "dadezuvo-plan" / "Офис_101.01";
  struct Case {
    const char* drawing;
    std::vector<std::string> table;  // E normalised, min, average, max, average / min
  };
  for (const Case& c : {Case{"Dovozoze_Work_Surface", {"300", "163", "417", "617", "2.6"}},
                        Case{"Dovozoze_Wall_01", {"300", "0", "176", "353", "-"}},
                        Case{"Dovozoze_Wall_02", {"300", "0", "152", "275", "-"}},
                        Case{"Dovozoze_Wall_03", {"300", "0", "176", "353", "-"}},
                        Case{"Dovozoze_Wall_04", {"300", "0", "152", "275", "-"}}})
    EXPECT_EQ(ResultTable(folder / (std::string(c.drawing) + ".hdw")), c.table) << c.drawing;
}

// A room calculated twice with all its surfaces keeps one isolux macro on the plan: the last computed
// surface's (the wall at x = A, surface 5).
TEST(LightingExamples, ARoomKeepsTheIsoluxMacroOfItsLastComputedSurface) {
  const nlohmann::json plan =
      ReadJson(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-all-surfaces" / "dadezuvo-104-all-surfaces.hdw");
  std::vector<int> surfaces;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "macro" && o["owner"].get<int>() == 0 && o["data"]["library"] == "Dadezuvo.dtw" &&
        o["data"]["command"].get<int>() == 33)
      surfaces.push_back(o["data"]["userParams"]["values"][0]["int"].get<int>());
  EXPECT_EQ(surfaces, std::vector<int>{5});
}

// The board example places a board of the sample catalogue through the catalogue library, and the
// board composition stores its two lines with the catalogue's breaker on the board.
TEST(LightingExamples, TheBoardCompositionStoresTheLinesOfAPlacedCatalogueBoard) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-106-board";
  const nlohmann::json plan = ReadJson(run / "dadezuvo-106-board.hdw");
  int board = 0, outline = 0;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] == "macro" && o["data"]["library"] == "plandir\\dtobject.dtw") board = o["ref"].get<int>();
    if (o["kind"] == "segment" && board != 0 && o["owner"].get<int>() == board) ++outline;
  }
  ASSERT_NE(board, 0) << "the catalogue library owns the placed board";
  EXPECT_EQ(outline, 5) << "the board's fragment: its outline and diagonal";
  const nlohmann::json* lines = nullptr;
  for (const auto& a : plan["attributes"])
    if (a["key"].get<double>() == 297422553389.0 && a["owner"].get<int>() == board) lines = &a;
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ((*lines)["rows"].size(), 2u);
  for (const auto& row : (*lines)["rows"]) EXPECT_EQ(row[3], "ВА 47-29 1P 16А");
}

// The group-line examples wire a board, a box, a two-group switch and three sockets of the sample
// catalogues and calculate the cables.
constexpr double kObjectRecordType = 314977659862.0;
constexpr double kIncomingLinkType = 313598759575.0;
constexpr double kSegmentLengthType = 161064730633.0;
constexpr double kCableMarkType = 144755512462.0;
constexpr double kCableRowsType = 248745479335.0;

// The rows of the attribute of that type on the object.
std::vector<nlohmann::json> RowsOf(const nlohmann::json& plan, int owner, double type) {
  for (const auto& a : plan["attributes"])
    if (a["key"].get<double>() == type && a["owner"].get<int>() == owner) return a["rows"].get<std::vector<nlohmann::json>>();
  return {};
}

// The first catalogue object whose catalogue name ends in that record ("...|0301" the junction box).
int CatalogueObject(const nlohmann::json& plan, const std::string& record) {
  for (const auto& o : plan["objects"]) {
    if (o["kind"] != "macro") continue;
    const std::string name = o["data"]["userParams"]["name"].get<std::string>();
    if (name.size() >= record.size() && name.compare(name.size() - record.size(), record.size(), record) == 0)
      return o["ref"].get<int>();
  }
  return 0;
}

double Number(const nlohmann::json& cell) { return std::stod(cell.get<std::string>()); }

std::vector<std::string> TextsOf(const nlohmann::json& plan) {
  std::vector<std::string> texts;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "text") texts.push_back(o["data"]["lines"][0]["items"][0]["text"].get<std::string>());
  return texts;
}

TEST(LightingExamples, TheGroupLineIsRoutedFromTheBoardAndItsSwitchingGroupsAreMarked) {
  const nlohmann::json plan =
      ReadJson(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-107-groupline" / "dadezuvo-107-groupline.hdw");
  // The calculated route: every segment replaced by a cable object of the cable library, its one
  // part stretched to the segment; no plain segment is left.
  int route = 0, cables = 0;
  std::map<int, int> cableRefs;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] == "segment" && o["owner"].get<int>() == 0) ++route;
    if (o["kind"] == "macro" && o["data"]["userParams"]["name"].get<std::string>().find("Кабели.lfr|") != std::string::npos)
      cableRefs[o["ref"].get<int>()] = ++cables;
  }
  EXPECT_EQ(route, 0);
  EXPECT_EQ(cables, 5) << "board to box, box to the three sockets, box to the switch";
  int stretched = 0;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "segment" && cableRefs.count(o["owner"].get<int>())) {
      const double dx = o["data"]["b"][0].get<double>() - o["data"]["a"][0].get<double>();
      const double dy = o["data"]["b"][1].get<double>() - o["data"]["a"][1].get<double>();
      if (std::hypot(dx, dy) > 100.0) ++stretched;
    }
  EXPECT_EQ(stretched, 5);
  // The switch's two groups, the sockets of group 1 and the one of group 2.
  std::vector<std::string> texts = TextsOf(plan);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"I", "I", "I\nII", "II"}));
  // Every cable object keeps the board line of the segment it replaced.
  int linked = 0;
  for (const auto& a : plan["attributes"])
    if (a["key"].get<double>() == 334279250221.0) ++linked;
  EXPECT_GE(linked, 5);
  // The first chain, picked at the box's centre, ends at the box: its cable from the board reaches the
  // box's outline, and the box feeds the socket chain and the switch.
  const int box = CatalogueObject(plan, "|0301");
  ASSERT_NE(box, 0);
  const auto incoming = RowsOf(plan, box, kIncomingLinkType);
  ASSERT_EQ(incoming.size(), 1u);
  EXPECT_NEAR(Number(incoming[0][1]), 2940.0, 0.1);
  EXPECT_NEAR(Number(incoming[0][2]), 3000.0, 0.1);
  EXPECT_EQ(RowsOf(plan, box, 107363037491.0).size(), 2u);
}

// A run whose last pick is the box's centre ends at the box (picked during a run, not as its start):
// the approach runs straight to the box's outline, and the box keeps the run as its feed.
TEST(LightingExamples, ARunPickedAtTheBoxCentreEndsAtTheBox) {
  const nlohmann::json plan =
      ReadJson(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-107-box-centre" / "dadezuvo-107-box-centre.hdw");
  std::vector<nlohmann::json> route;
  for (const auto& o : plan["objects"])
    if (o["kind"] == "segment" && o["owner"].get<int>() == 0 && o["style"].get<int>() == 2) route.push_back(o);
  ASSERT_EQ(route.size(), 4u) << "the unfinished run would have been discarded";
  const auto& last = route.back();
  EXPECT_NEAR(last["data"]["a"][0].get<double>(), 3000.0, 0.01);
  EXPECT_NEAR(last["data"]["b"][0].get<double>(), 3000.0, 0.01);
  EXPECT_NEAR(last["data"]["b"][1].get<double>(), 3060.0, 0.01);
  const int box = CatalogueObject(plan, "|0301");
  const auto incoming = RowsOf(plan, box, kIncomingLinkType);
  const auto lastRecord = RowsOf(plan, last["ref"].get<int>(), kObjectRecordType);
  ASSERT_EQ(incoming.size(), 1u);
  ASSERT_EQ(lastRecord.size(), 1u);
  EXPECT_EQ(incoming[0][0], lastRecord[0][0]);
}

TEST(LightingExamples, TheCableSpecificationCountsWholeMetresFromTheCableCatalogue) {
  const nlohmann::json plan =
      ReadJson(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-109-cablespec" / "dadezuvo-109-cablespec.hdw");
  std::map<std::string, std::string> quantities;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] != "specification") continue;
    std::string mark, quantity, unit, name;
    for (const auto& c : o["data"]["columns"]) {
      const std::string text = c["items"][0]["text"].get<std::string>();
      if (c["type"] == 4) mark = text;
      if (c["type"] == 5) name = text;
      if (c["type"] == 6) quantity = text;
      if (c["type"] == 10) unit = text;
    }
    // The cable catalogue's own definition: its section and its texts.
    EXPECT_EQ(o["data"]["section"], 1) << mark;
    EXPECT_EQ(name, "Кабель " + mark);
    EXPECT_EQ(unit, "м") << mark;
    quantities[mark] = quantity;
  }
  // The segments hold the drawn length and the drops from the 2.4 m laying level to the objects'
  // installation heights (box 2.8 m, switch 0.9 m, sockets 0.3 m); the allowance is added here once.
  EXPECT_EQ(quantities, (std::map<std::string, std::string>{{"ВВГ 3х1,5", "17"}, {"ВВГ 4х1,5", "23"}}));

  // Each cable has one length: the grid's (allowance of 25 % included) is its objects' sum with the
  // allowance, and the specification's is that in whole metres rounded up. A drop belongs to the
  // cable of the kind it was counted for, not to the newest cable object of another kind.
  std::map<int, std::string> markOfGroup;
  for (const auto& a : plan["attributes"])
    if (a["key"].get<double>() == kCableMarkType) markOfGroup[a["owner"].get<int>()] = a["rows"][0][0].get<std::string>();
  std::map<std::string, double> laid;
  for (const auto& g : plan["groups"])
    if (markOfGroup.count(g["ref"].get<int>()))
      for (const auto& member : g["objects"])
        for (const auto& row : RowsOf(plan, member.get<int>(), kSegmentLengthType))
          laid[markOfGroup[g["ref"].get<int>()]] += Number(row[0]) * 0.001;
  std::map<std::string, double> grid;
  for (const auto& a : plan["attributes"])
    if (a["key"].get<double>() == kCableRowsType)
      for (const auto& row : a["rows"])
        if (!row[10].get<std::string>().empty() && Number(row[10]) > 0) grid[row[8].get<std::string>()] = Number(row[10]);
  ASSERT_EQ(laid.size(), 2u);
  ASSERT_EQ(grid.size(), 2u);
  for (const auto& [mark, metres] : laid) {
    EXPECT_NEAR(grid[mark], 1.25 * metres, 0.006) << mark;
    EXPECT_EQ(quantities[mark], std::to_string(static_cast<int>(1.25 * metres + 0.999))) << mark;
  }
}

// The board and its consumers turned by the host (30 and 150 degrees) or mirrored in a 60 degree line,
// the group line picked at each consumer's centre routes through all of them: the same cables as the
// plan drawn so, the same lengths.
TEST(LightingExamples, AGroupLineRunsThroughConsumersTheHostTurnedOrMirrored) {
  const auto cables = [](const std::string& example) {
    const nlohmann::json plan = ReadJson(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + ".hdw"));
    std::map<std::string, double> lengths;
    for (const auto& a : plan["attributes"])
      if (a["key"].get<double>() == kCableRowsType)
        for (const auto& row : a["rows"])
          if (!row[10].get<std::string>().empty()) lengths[row[8].get<std::string>()] = Number(row[10]);
    return lengths;
  };
  const auto plain = cables("dadezuvo-109-cablespec");
  ASSERT_EQ(plain.size(), 3u);
  for (const char* example : {"dadezuvo-107-turned-30", "dadezuvo-107-turned-150", "dadezuvo-107-mirrored-60"}) {
    const auto turned = cables(example);
    ASSERT_EQ(turned.size(), plain.size()) << example;
    for (const auto& [mark, metres] : plain) EXPECT_NEAR(turned.at(mark), metres, 0.01) << example << " " << mark;
  }
}

// The switching marks are 3.5 mm on paper in a view of any scale: on the 1:1 sheet, on the 1:50 plan and
// after that plan's view is moved. Their offset from the object is paper millimetres too (10 mm), so it
// grows with the view: each mark of the 1:50 plan stands 500 right of its object where the sheet's stands 10.
TEST(LightingExamples, SwitchingMarksStandAtPaperHeightInAViewOfAnyScale) {
  const auto marks = [](const std::string& example) {
    const nlohmann::json plan = ReadJson(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + ".hdw"));
    std::vector<std::pair<double, std::string>> found;  // x, text
    for (const auto& o : plan["objects"]) {
      if (o["kind"] != "text") continue;
      const std::string text = o["data"]["lines"][0]["items"][0]["text"].get<std::string>();
      EXPECT_DOUBLE_EQ(o["data"]["height"].get<double>(), 3.5) << example << " " << text;
      found.emplace_back(o["data"]["p"][0].get<double>(), text);
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  const auto sheet = marks("dadezuvo-108-marking");
  ASSERT_EQ(sheet.size(), 4u);
  for (const char* example : {"dadezuvo-108-marking-plan-1-50", "dadezuvo-108-marking-plan-view-moved"}) {
    const auto plan = marks(example);
    ASSERT_EQ(plan.size(), sheet.size()) << example;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan[i].second, sheet[i].second) << example;
      EXPECT_NEAR(plan[i].first - sheet[i].first, 10.0 / 0.02 - 10.0, 1e-6) << example << " " << plan[i].second;
    }
  }
}

// Board 1's last socket deleted with the host after its runs were calculated, then the boards, both group
// lines and the cable specification again: the cable to the socket goes with it and the plan calculates and
// bills as the same plan built without that socket (the dangling cable once kept the socket before it from
// ending its chain, so the rest of the run was skipped and the bill kept the old cable).
TEST(LightingExamples, AConsumerDeletedWithTheHostLeavesItsRunsCalculatedAsWithoutIt) {
  struct Plan {
    std::vector<std::pair<std::string, std::string>> cableRows;  // mark, length
    std::vector<std::string> specification;                      // every column's text
    int cables = 0;
  };
  const auto read = [](const std::string& example) {
    const nlohmann::json plan = ReadJson(fs::path(EXAMPLE_RUNS_DIR) / ("example." + example) / (example + ".hdw"));
    Plan p;
    for (const auto& a : plan["attributes"])
      if (a["key"].get<double>() == kCableRowsType)
        for (const auto& row : a["rows"]) p.cableRows.emplace_back(row[8].get<std::string>(), row[10].get<std::string>());
    for (const auto& o : plan["objects"]) {
      if (o["kind"] == "specification")
        for (const auto& column : o["data"]["columns"])
          for (const auto& item : column["items"]) p.specification.push_back(item["text"].get<std::string>());
      if (o["kind"] == "macro" &&
          o["data"]["userParams"]["name"].get<std::string>().find("Кабели.lfr|") != std::string::npos)
        ++p.cables;
    }
    std::sort(p.cableRows.begin(), p.cableRows.end());
    return p;
  };
  const Plan deleted = read("dadezuvo-107-deleted-socket"), without = read("dadezuvo-107-without-socket");
  EXPECT_EQ(deleted.cableRows, without.cableRows);
  EXPECT_EQ(deleted.specification, without.specification);
  EXPECT_FALSE(deleted.specification.empty());
  EXPECT_EQ(deleted.cables, without.cables);
  const auto board1 = std::find(without.cableRows.begin(), without.cableRows.end(),
                                std::pair<std::string, std::string>{"ВВГ 3х1,5", "29.949999999999999"});
  EXPECT_NE(board1, without.cableRows.end()) << "board 1's runs, all three-core without the switched socket";
}

TEST(LightingExamples, TheWireMarkingPutsTheSymbolOfItsWireCountOnTwoSegments) {
  const nlohmann::json plan =
      ReadJson(fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-108-marking" / "dadezuvo-108-marking.hdw");
  std::vector<std::string> marks;
  for (const auto& o : plan["objects"]) {
    if (o["kind"] != "macro") continue;
    const std::string name = o["data"]["userParams"]["name"].get<std::string>();
    if (name.find("Маркировка.lfr|") != std::string::npos) marks.push_back(name.substr(name.rfind('|') + 1));
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"0103", "0104"}));
}

}  // namespace
