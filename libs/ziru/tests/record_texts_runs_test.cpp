// The fixed text fields of the lifting device's record through drafton's session runs: placed and
// edited, every char field of the stored block holds its text in the record's code page, cut by
// characters, and the form shows the range as the standard writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"
#include "platform/codepage.h"
#include "ziru/base/element_block.h"
#include "ziru/lifting/pivot_params.h"

namespace ziru::record_texts_runs {
namespace {

using nlohmann::json;

constexpr const char* kRange = "Св. 450 до 600  ";
constexpr int kLiftingCommand = 22;

struct Field {
  const char* name;
  std::size_t offset, size;
};

// Every char field of the device's block, at its place in the layout.
std::vector<Field> PivotFields() {
  const std::size_t at = sizeof(BlockHeader);
  return {{"material", at + offsetof(PivotParams, material), sizeof(PivotParams::material)},
          {"hook material", at + offsetof(PivotParams, hook) + offsetof(LiftRowHead, material), 12},
          {"hook range", at + offsetof(PivotParams, hook) + offsetof(LiftRowHead, range), 17},
          {"trunnion material", at + offsetof(PivotParams, trunnion) + offsetof(LiftRowHead, material), 12},
          {"trunnion range", at + offsetof(PivotParams, trunnion) + offsetof(LiftRowHead, range), 17}};
}

std::vector<std::string> Blocks(const std::filesystem::path& drawing) {
  std::vector<std::string> out;
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  for (const json& o : doc["objects"]) {
    if (o["kind"] != "macro" || o["data"]["command"] != kLiftingCommand) continue;
    const std::string hex = o["data"]["params"];
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    out.push_back(bytes);
  }
  return out;
}

// The text fields of the form's snapshot, by control.
std::string FormText(const std::filesystem::path& texts, const std::string& control) {
  const json snapshot = json::parse(libkit::testing::ReadBytes(texts));
  for (const json& t : snapshot["texts"])
    if (t.value("control", "") == control) return t.value("text", "");
  return {};
}

class RecordTextsRuns : public libkit::testing::DamagedInputTest {
 protected:
  RecordTextsRuns() : DamagedInputTest("ziru-record-texts") {}
  // The form's snapshots go beside the drawings, as `drafton run --out` puts them.
  void Run(const char* name, const json& script) {
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << run.error;
  }
  // Each field zero-terminated within its size, in the code page (no UTF-8 sequence), and the
  // trunnion's range the standard's text.
  void ExpectFields(const std::filesystem::path& drawing) {
    const auto blocks = Blocks(drawing);
    ASSERT_FALSE(blocks.empty());
    for (const std::string& block : blocks) {
      ASSERT_EQ(block.size(), sizeof(BlockHeader) + sizeof(PivotParams));
      for (const Field& f : PivotFields()) {
        SCOPED_TRACE(f.name);
        const std::string bytes(block.data() + f.offset, strnlen(block.data() + f.offset, f.size));
        ASSERT_LT(bytes.size(), f.size) << "no terminator";
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        EXPECT_TRUE(ascii || !platform::IsValidUtf8(bytes)) << "UTF-8 bytes in a Windows-1251 field";
      }
      const Field range = PivotFields()[4];
      EXPECT_EQ(platform::GetFixedCp1251(block.data() + range.offset, range.size), kRange);
    }
  }
};

// The trunnion (the form's default type) placed and edited: its block and its form keep the range.
TEST_F(RecordTextsRuns, TheTrunnionKeepsItsRangeInTheCodePage) {
  Run("place.json", {{"document", {{"new", "fragment"}}},
                     {"library", "Ziru"},
                     {"command", kLiftingCommand},
                     {"input", json::array({{{"form", "THook13716Dlg"}},
                                            {{"snapshot", "new.png"}},
                                            {{"click", "pButtonOk"}},
                                            {{"request", "placement"}, {"value", {{"pick", {0, 0}}}}},
                                            {{"request", "placement"}, {"cancel", true}}})},
                     {"save", "trunnion.hdw"}});
  EXPECT_EQ(FormText(Out() / "new.png.texts", "TEdit radEdit"), kRange);
  ExpectFields(Out() / "trunnion.hdw");
  Run("edit.json", {{"document", {{"open", "trunnion.hdw"}}},
                    {"library", "Ziru"},
                    {"commands", json::array({{{"edit", 1}}})},
                    {"input", json::array({{{"form", "THook13716Dlg"}}, {{"snapshot", "edit.png"}}, {{"click", "pButtonOk"}}})},
                    {"save", "edited.hdw"}});
  EXPECT_EQ(FormText(Out() / "edit.png.texts", "TEdit radEdit"), kRange);
  ExpectFields(Out() / "edited.hdw");
}

// The hooks and the lug, each type placed once: the same fields in the same code page.
TEST_F(RecordTextsRuns, EveryTypeWritesItsTextsInTheCodePage) {
  json input = json::array();
  json commands = json::array();
  double x = 0;
  for (const char* type : {"1", "2", "3"}) {
    commands.push_back(kLiftingCommand);
    for (const json& step : json::array({{{"form", "THook13716Dlg"}},
                                         {{"choose", "tipCombo"}, {"item", type}},
                                         {{"click", "pButtonOk"}},
                                         {{"request", "placement"}, {"value", {{"pick", {x, 0}}}}},
                                         {{"request", "placement"}, {"cancel", true}}}))
      input.push_back(step);
    x += 500;
  }
  Run("types.json", {{"document", {{"new", "fragment"}}},
                     {"library", "Ziru"},
                     {"commands", commands},
                     {"input", input},
                     {"save", "types.hdw"}});
  EXPECT_EQ(Blocks(Out() / "types.hdw").size(), 3u);
  ExpectFields(Out() / "types.hdw");
}

}  // namespace
}  // namespace ziru::record_texts_runs
