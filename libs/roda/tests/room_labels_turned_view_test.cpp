// Room labels in a plan view turned on the sheet read from the bottom or the right of the sheet: placed,
// mirrored with the host and edited with OK, then the room dialog run again with the system view
// current, which draws every label again in its own view.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "nlohmann/json.hpp"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

using RoomLabelsInATurnedView = testing::RodaSessionTest;

TEST_F(RoomLabelsInATurnedView, EveryLabelReadsUprightOnTheSheetAndStaysInItsView) {
  for (const double viewAngle : {30.0, 90.0, 180.0, 270.0}) {
    SCOPED_TRACE("the plan view turned " + std::to_string(viewAngle));
    std::ifstream in(fs::path(RODA_EXAMPLES) / "roda-rooms-view90.hdw");
    nlohmann::json doc = nlohmann::json::parse(in);
    for (auto& v : doc["views"])
      if (v["number"] == 1) v["angle"] = viewAngle;
    std::ofstream(folder_ / "rooms.hdw") << doc.dump();
    std::ifstream example(fs::path(RODA_EXAMPLES) / "roda-12-room-labels-view-turned.json");
    nlohmann::json script = nlohmann::json::parse(example);
    script["document"] = {{"open", "rooms.hdw"}};
    script.erase("save");
    script.erase("render");
    script["commands"].push_back({{"currentView", 0}});
    script["commands"].push_back(12);
    script["input"].push_back({{"form", "CDialogRoom"}});
    script["input"].push_back({{"click", "#1"}});
    std::ofstream(folder_ / "labels.json") << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((folder_ / "labels.json").string(), folder_.string(), true, log);
    ASSERT_TRUE(run.ok) << run.error << "\n" << log.str();

    const host::Document* active = host::inspect::ActiveDocument();
    int texts = 0;
    for (const auto& o : active->objects) {
      const auto* t = std::get_if<host::TextData>(&o.data);
      if (!t) continue;
      const auto* view = active->FindView(o.view);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->number, 1) << "a label's text left the plan view";
      const double onSheet = std::fmod(std::fmod(t->angle + view->angle, 360.0) + 360.0, 360.0);
      EXPECT_FALSE(onSheet > 90.5 && onSheet < 269.5) << "a text reads at " << onSheet << " on the sheet";
      ++texts;
    }
    EXPECT_GE(texts, 5);
  }
}

}  // namespace
}  // namespace roda
