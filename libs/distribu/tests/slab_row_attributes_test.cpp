// Copies laid along an axis through drafton's session runs carry the picked object's attributes, as
// the host's own copy does: every slab of a row keeps its catalogue data, the one laid where the
// source stood too, with the source kept (panel 118) or gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace distribu::slab_row_attributes {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kCatalogueDataType = 233146601702.0;
constexpr int kDistanceEdit = 105, kKeepSource = 118;

struct Row {
  const char* name;
  double toX, toY;  // where the cursor fixes the row
  bool keepSource;
  int slabs;        // the slabs of the drawing after it
};
constexpr Row kRows[] = {{"along_y", 500, 12000, false, 8},
                         {"along_y_kept", 500, 12000, true, 9},
                         {"along_x", 12000, -150, false, 0},
                         {"along_x_kept", 12000, -150, true, 0}};

class SlabRowAttributes : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Row> {
 protected:
  SlabRowAttributes() : DamagedInputTest("distribu-slab-row") {}
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

TEST_P(SlabRowAttributes, EverySlabOfTheRowCarriesTheSourcesCatalogueData) {
  const Row& row = GetParam();
  const fs::path examples = DRAFTON_EXAMPLES_DIR;
  fs::create_directories(Out());
  fs::copy_file(examples / "zavizadu-slab-section.hdw", Out() / "zavizadu-slab-section.hdw",
                fs::copy_options::overwrite_existing);
  json slabs = json::parse(libkit::testing::ReadBytes(examples / "zavizadu-110-slabs.json"));
  slabs.erase("render");
  const auto laid = libkit::testing::RunScriptJson(Out() / "slabs.json", slabs, Out());
  ASSERT_TRUE(laid.ok) << laid.error;

  // The slab ПК 33.10 picked on its lower edge, 100 between the copies.
  json input = {{{"request", "cursor"}, {"value", {{"move", {500, -150}}}}},
                {{"request", "cursor"}, {"value", {{"pick", {500, -150}}}}},
                {{"panel", kDistanceEdit}, {"value", 100}}};
  if (row.keepSource) input.push_back({{"panel", kKeepSource}, {"click", true}});
  input.push_back({{"request", "cursor"}, {"value", {{"move", {row.toX, row.toY}}}}});
  input.push_back({{"request", "cursor"}, {"value", {{"pick", {row.toX, row.toY}}}}});
  const auto run = libkit::testing::RunScriptJson(Out() / "row.json",
                                                  {{"document", {{"open", "zavizadu-110-slabs.hdw"}}},
                                                   {"library", "Zavizadu"},
                                                   {"commands", {109}},
                                                   {"input", input},
                                                   {"save", "row.hdw"}},
                                                  Out());
  ASSERT_TRUE(run.ok) << run.error;

  const json before = json::parse(libkit::testing::ReadBytes(Out() / "zavizadu-110-slabs.hdw"));
  const json after = json::parse(libkit::testing::ReadBytes(Out() / "row.hdw"));
  const auto dataOf = [](const json& doc) {
    std::map<long, std::string> data;  // owner -> the catalogue attribute's bytes
    for (const json& a : doc["attributes"])
      if (a.value("key", 0.0) == kCatalogueDataType && a.value("owner", 0L) != 0) data[a["owner"]] = a["data"].dump();
    return data;
  };
  const auto sourceData = dataOf(before);
  ASSERT_EQ(sourceData.size(), 5u) << "the example's slabs each carry their data";
  std::vector<long> macros;
  for (const json& o : after["objects"])
    if (o["kind"] == "macro" && o.value("owner", 0L) == 0) macros.push_back(o["ref"]);
  if (row.slabs > 0) EXPECT_EQ(macros.size(), static_cast<std::size_t>(row.slabs));
  EXPECT_GT(macros.size(), 5u) << "no copies laid";
  const auto afterData = dataOf(after);
  std::map<std::string, int> kinds;  // the data of each slab kind and how many slabs carry it
  for (const long m : macros) {
    const auto it = afterData.find(m);
    ASSERT_NE(it, afterData.end()) << "slab " << m << " has no catalogue data";
    ++kinds[it->second];
  }
  // The other slabs keep theirs; the row's slabs all carry the picked slab's (slabs of one kind, one data).
  std::map<std::string, int> sourceKinds;
  for (const auto& [owner, data] : sourceData) ++sourceKinds[data];
  EXPECT_EQ(kinds.size(), sourceKinds.size());
  for (const auto& [data, count] : sourceKinds) EXPECT_TRUE(kinds.count(data)) << "a slab kind lost its data";
}

INSTANTIATE_TEST_SUITE_P(Rows, SlabRowAttributes, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace distribu::slab_row_attributes
