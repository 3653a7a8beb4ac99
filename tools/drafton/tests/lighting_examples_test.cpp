#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "example_runs.h"

// The point calculation example leaves its documents in the room's results folder and its isolux
// lines and norm text on the plan.

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

TEST(LightingExamples, ThePointCalculationWritesItsResultsFolderAndMarksThePlan) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "example.dadezuvo-104-pointcalc";
  const fs::path folder = run / "settings" / "libs" / "Dadezuvo" / "Projects" / "Офис_101.01";
  for (const char* name : {"Dovozoze_Work_Surface.hdw", "Dovozoze_Work_Surface.hpt", "Dovozoze_Work_Surface.hsp",
                           "Dovozoze_Ceiling.hdw", "Dovozoze_Ceiling.hpt", "Dovozoze_Ceiling.hsp"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  // One specification line a point of the 11 x 9 grid.
  ASSERT_TRUE(fs::exists(folder / "Dovozoze_Work_Surface.hsp"));
  EXPECT_EQ(ReadJson(folder / "Dovozoze_Work_Surface.hsp")["objects"].size(), 99u);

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

}  // namespace
