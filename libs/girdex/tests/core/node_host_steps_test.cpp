// A node the host moved or mirrored whole (its marking lines, mark texts, contours and macros, as a
// window selection takes them): detailing writes every part the unmoved node gives, control finds
// what it finds on the unmoved node, and a joint whose members are nowhere is named, not skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "example_runs.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

const char* const kNodes[] = {"girdex-joint-simple", "girdex-joint-butt",   "girdex-joint-spider",
                              "girdex-joint-cross",  "girdex-joint-gusset", "girdex-joint-buttgusset",
                              "girdex-joint-shoe"};

// The host step on every kind of object a node is drawn of, one kind after another.
nlohmann::json Whole(const nlohmann::json& step) {
  nlohmann::json steps = nlohmann::json::array();
  for (const int type : {1, 4, 26, 27}) {
    steps.push_back({{"select", {{"type", type}}}});
    steps.push_back(step);
  }
  return steps;
}

nlohmann::json Then(nlohmann::json steps, const nlohmann::json& more) {
  for (const nlohmann::json& s : more) steps.push_back(s);
  return steps;
}

const nlohmann::json kDetailing = nlohmann::json::parse(R"([
    {"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false}, {"click": "#1"}])");
const nlohmann::json kControl = nlohmann::json::parse(R"([
    {"form": "Контроль конструкции", "check": "#403", "value": true}, {"click": "#1"}])");

std::set<std::string> PartDocuments(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".hdw" && e.path().filename() != "out.hdw") names.insert(e.path().filename().string());
  return names;
}

TEST_F(ExampleRuns, DetailingANodeMovedOrMirroredWholeWritesEveryPartOfTheUnmovedNode) {
  for (const char* node : kNodes) {
    SCOPED_TRACE(node);
    const auto plain = Run("plain", node, {}, nlohmann::json::array({8}), kDetailing);
    ASSERT_TRUE(plain.ok) << plain.error;
    std::set<std::string> expected = PartDocuments(folder);
    for (const nlohmann::json& step : {nlohmann::json{{"move", {30, 20}}}, nlohmann::json{{"mirror", {0, 200, 100, 200}}}}) {
      SCOPED_TRACE(step.dump());
      const auto run = Run("whole", node, {}, Then(Whole(step), {8}), kDetailing);
      ASSERT_TRUE(run.ok) << run.error;
      EXPECT_EQ(PartDocuments(folder), expected);
    }
  }
}

TEST_F(ExampleRuns, ControlOfANodeMovedWholeFindsWhatItFindsOnTheUnmovedNode) {
  const nlohmann::json noErrors = nlohmann::json::parse(R"([{"message": "OK", "text": "Ошибок не найдено"}])");
  for (const char* node : {"girdex-joint-simple", "girdex-joint-butt", "girdex-joint-spider", "girdex-joint-cross",
                           "girdex-joint-gusset", "girdex-joint-shoe"}) {
    SCOPED_TRACE(node);
    const auto run = Run("moved", node, {}, Then(Whole({{"move", {30, 20}}}), {20}), Then(kControl, noErrors));
    EXPECT_TRUE(run.ok) << run.error;
  }
}

// A joint macro moved off its members alone stands where it was put and finds none there: detailing
// says so, naming it, and writes the members' parts.
TEST_F(ExampleRuns, DetailingNamesAJointWhoseMembersItCannotFind) {
  ASSERT_TRUE(Run("plain", "girdex-joint-butt", {}, nlohmann::json::array({8}), kDetailing).ok);
  const std::set<std::string> all = PartDocuments(folder);
  const auto run = Run("alone", "girdex-joint-butt", {}, nlohmann::json::parse(R"([{"select": [3]}, {"move": [500, 500]}, 8])"),
                       Then(kDetailing, nlohmann::json::parse(R"([{"message": "OK"}])")));
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_TRUE(libkit::testing::Has(run.log, "Узел 01\\nДля формирования стыкового узла необходимо два профиля")) << run.log;
  const std::set<std::string> parts = PartDocuments(folder);
  // The members' parts, none of the joint's.
  EXPECT_LT(parts.size(), all.size());
  EXPECT_TRUE(std::includes(all.begin(), all.end(), parts.begin(), parts.end()));
}

}  // namespace
}  // namespace girdex::testing
