// What the library writes for its reports through drafton run: the point calculation's result,
// 3D and specification documents and the board composition's menu file land whole in the run's
// folders, a link planted at a file or at the results' folder never written through.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "libkit/testing/host_test.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlanted = "a file of the user's outside the run\n";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below the folder with its bytes.
std::map<fs::path, std::string> Listing(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) files[entry.path()] = Bytes(entry.path());
  return files;
}

// An example with its last steps replaced.
nlohmann::json Example(const char* name, std::size_t keep, const nlohmann::json& steps) {
  std::ifstream in(std::string(DADEZUVO_EXAMPLES) + "/" + name);
  nlohmann::json script = nlohmann::json::parse(in);
  auto& input = script["input"];
  input.erase(input.begin() + static_cast<std::ptrdiff_t>(keep), input.end());
  for (const auto& step : steps) input.push_back(step);
  script.erase("render");
  return script;
}

struct ReportCase {
  const char* name;
  nlohmann::json script;
  // Plants what the case is about in the run's folder before the run, given the folder outside.
  std::function<void(const fs::path& run, const fs::path& outside)> plant;
  // A file the run must have written whole in its folder.
  const char* written;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportWritesTest : public libkit::testing::HostTest, public ::testing::WithParamInterface<ReportCase> {
 protected:
  ReportWritesTest() : HostTest("dadezuvo-reports") {}
};

// The point calculation's rooms and luminaires (the example's steps up to its calculation dialog).
constexpr std::size_t kPointSetup = 29;
const nlohmann::json kCalculate = nlohmann::json::parse(R"([{"form": "Расчет величины освещенности в точке"},
  {"click": "#9016"}, {"click": "#1"}])");

nlohmann::json PointCalc(const char* answer) {
  nlohmann::json steps = kCalculate;
  steps.push_back({{"message", answer}});
  return Example("dadezuvo-104-pointcalc.json", kPointSetup, steps);
}

TEST_P(ReportWritesTest, LandsWholeInTheRun) {
  const ReportCase& c = GetParam();
  const fs::path run = folder_ / "run", outside = folder_ / "outside";
  fs::create_directories(outside);
  // The run's settings folder made before, as the run would make it, so a link can be planted in it.
  const std::string root = std::getenv("DRAFTON_ROOT") ? std::getenv("DRAFTON_ROOT") : DRAFTON_ROOT_BUILT;
  fs::create_directories(run);
  fs::copy(fs::path(root) / "sys", run / "settings", fs::copy_options::recursive);
  fs::copy_file(std::string(DADEZUVO_EXAMPLES) + "/dadezuvo-plan.hdw", folder_ / "dadezuvo-plan.hdw");
  c.plant(run, outside);
  const std::map<fs::path, std::string> before = Listing(outside);
  std::ofstream(folder_ / "script.json") << c.script.dump(1);
  const std::string command = "cd '" + folder_.string() + "' && '" + root +
                              "/bin/drafton' run script.json --strict --out run > run.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(folder_ / "run.log");

  EXPECT_EQ(Listing(outside), before) << "a file outside the run written, or one made there";
  const fs::path written = run / fs::u8path(c.written);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written))) << written;
  if (fs::exists(written)) EXPECT_GT(fs::file_size(written), 0u);
}

void PlantFileLink(const fs::path& at, const fs::path& outside) {
  std::ofstream(outside / "planted") << kPlanted;
  fs::create_directories(at.parent_path());
  fs::remove(at);
  fs::create_symlink(outside / "planted", at);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportWritesTest,
    ::testing::Values(
        // The board composition's menu editor (button 9012) closed with OK writes the menu file.
        ReportCase{"menu_file",
                   Example("dadezuvo-106-board.json", 14,
                           nlohmann::json::parse(R"([{"form": "Компоновка щита"}, {"click": "#9012"},
                             {"form": "CDlgEditPmn"}, {"cell": "#9064", "row": 1, "col": 2, "text": "25"},
                             {"click": "#1"}, {"click": "#1"}])")),
                   [](const fs::path& run, const fs::path& outside) {
                     const fs::path menu = run / "settings" / "dtobject.pmn";
                     std::ofstream(outside / "planted") << Bytes(menu);
                     fs::remove(menu);
                     fs::create_symlink(outside / "planted", menu);
                   },
                   "settings/dtobject.pmn"},
        // The room's results folder there already, taken again (Yes), holds a link at a result's name.
        ReportCase{"result_file", PointCalc("Yes"),
                   [](const fs::path& run, const fs::path& outside) {
                     PlantFileLink(run / fs::u8path("dadezuvo-plan/Офис_101/Dovozoze_Work_Surface.hdw"), outside);
                   },
                   "dadezuvo-plan/Офис_101/Dovozoze_Work_Surface.hdw"},
        // The drawing's results folder a link to a folder elsewhere: the results go under the run.
        ReportCase{"results_folder", PointCalc("OK"),
                   [](const fs::path& run, const fs::path& outside) {
                     fs::create_directory_symlink(outside, run / "dadezuvo-plan");
                   },
                   "Офис_101.01/Dovozoze_Work_Surface.hdw"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
