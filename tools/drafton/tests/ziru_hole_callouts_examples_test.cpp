#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "example_runs.h"
#include "host/render/display_list.h"
#include "host/render/render.h"

// The hole callouts of the vessel elements read their count and the hole's or the thread's size, as
// the sheet shows them: "4 отв.⌀36,0", "2 отв. M36,0", "24 отв. ⌀27,0"; none is a count alone.

namespace ziru_hole_callouts_examples {
namespace {

using drafton_examples::Example;

// The shown text of every dimension of the drawing, by the dimension.
std::map<dt::reference, std::string> DimensionTexts(const host::Document& doc) {
  std::map<dt::reference, std::string> texts;
  for (const host::Object& o : doc.objects)
    if (std::holds_alternative<host::DimensionData>(o.data)) texts[o.ref.value()];
  const host::render::DisplayList list = host::render::BuildDisplayList(doc, {});
  for (const host::render::DisplayItem& item : list.items) {
    const auto* run = std::get_if<host::render::TextRun>(&item.shape);
    const auto at = texts.find(item.object);
    if (run && at != texts.end()) at->second += run->text;
  }
  return texts;
}

bool IsZiru(const Example& e) { return e.name.rfind("ziru-", 0) == 0; }

TEST(ZiruHoleCallouts, EveryCalloutReadsItsCountAndSize) {
  const std::regex callout(R"(^\d+ отв\. ?(⌀|M)\d+(,\d+)?$)");
  std::size_t seen = 0;
  for (const Example& e : drafton_examples::SavingExamples()) {
    if (!IsZiru(e)) continue;
    SCOPED_TRACE(e.name);
    std::string error;
    const auto doc = drafton_examples::SavedDocument(e, &error);
    ASSERT_TRUE(doc) << error;
    for (const auto& [ref, text] : DimensionTexts(*doc)) {
      if (text.find("отв") == std::string::npos) continue;
      ++seen;
      EXPECT_TRUE(std::regex_match(text, callout)) << "the callout reads \"" << text << "\"";
    }
  }
  EXPECT_GT(seen, 0u);
}

// The supports' callouts, each with the size of its hole or thread.
TEST(ZiruHoleCallouts, TheSupportsCalloutsCarryTheirSizes) {
  struct Expected {
    const char* example;
    std::vector<std::string> callouts;
  };
  const Expected kExpected[] = {
      {"ziru-28-saddle-support", {"2 отв. M36,0", "4 отв.⌀36,0"}},
      {"ziru-29-saddle-support-pad", {"2 отв. M36,0", "4 отв. M16,0"}},
      {"ziru-42-ost-support", {"2 отв.⌀18,0"}},
      {"ziru-27-vertical-support", {"3 отв.⌀19,0"}},
  };
  for (const Expected& x : kExpected) {
    SCOPED_TRACE(x.example);
    const auto doc = drafton_examples::SavedByName(x.example);
    if (!doc) continue;
    std::vector<std::string> callouts;
    for (const auto& [ref, text] : DimensionTexts(*doc))
      if (text.find("отв") != std::string::npos) callouts.push_back(text);
    std::sort(callouts.begin(), callouts.end());
    callouts.erase(std::unique(callouts.begin(), callouts.end()), callouts.end());
    EXPECT_EQ(callouts, x.callouts);
  }
}

}  // namespace
}  // namespace ziru_hole_callouts_examples
