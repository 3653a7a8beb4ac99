// What the steel-construction documentation examples leave in their working folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "example_runs.h"

namespace drafton_examples {
namespace {

namespace fs = std::filesystem;

fs::path RunOf(const std::string& name) { return fs::path(EXAMPLE_RUNS_DIR) / ("example." + name); }

TEST(GirdexDocuments, TheCncRunLeavesTheDrawingAndItsDxf) {
  const fs::path run = RunOf("girdex-cnc");
  ASSERT_TRUE(fs::exists(run / "РС1.hdw"));
  std::ifstream dxf(run / "РС1.dxf");
  const std::string text((std::istreambuf_iterator<char>(dxf)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nENTITIES\n"), std::string::npos);
  EXPECT_NE(text.find("\nLINE\n"), std::string::npos);
  EXPECT_NE(text.find("\nCENTER\n"), std::string::npos);  // the axis line
  EXPECT_EQ(text.substr(text.size() - 4), "EOF\n");
}

TEST(GirdexDocuments, TheDetailDrawingCarriesTheProjectInItsTitleBlock) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-detailing") / "РС1.hdw", &error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->stamp.at(2), "12-КМ.000.001");
  // The requirements are the system view's texts, the hole legend's symbol beside its line.
  std::vector<std::string> lines;
  int symbols = 0;
  for (const host::Object& o : doc->objects) {
    if (o.view && o.view.value() != doc->views.front().ref.value()) continue;
    if (const auto* t = std::get_if<host::TextData>(&o.data); t && !t->lines.empty() && !t->lines[0].items.empty())
      lines.push_back(t->lines[0].items[0].text);
    symbols += std::holds_alternative<host::CircleData>(o.data);
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1.Маркировать РС1 согласно ТУ");
  EXPECT_NE(lines[3].find("21+0.6"), std::string::npos);
  EXPECT_EQ(symbols, 1);
}

TEST(GirdexDocuments, TheChainGetsRunningTotalsFromTheRight) {
  std::string error;
  const auto doc = host::LoadDocumentFile(RunOf("girdex-chain") / "girdex-chain.hdw", &error);
  ASSERT_TRUE(doc) << error;
  std::vector<std::string> totals;
  for (const host::Object& o : doc->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    if (d && d->text.userText && !d->text.items.empty()) totals.push_back(d->text.items.back().text);
  }
  EXPECT_EQ(totals, (std::vector<std::string>{"150", "350", "450"}));
}

}  // namespace
}  // namespace drafton_examples
