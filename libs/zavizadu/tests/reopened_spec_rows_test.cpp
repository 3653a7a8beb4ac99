// A mesh placed by one run and edited (step 200) by a later run whose settings folder lies elsewhere,
// as a drawing handed to another user is: the edit replaces the mesh's bar rows, which it finds by
// their style library. Each run goes through drafton itself, from a folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace zavizadu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlace = R"({"document": {"new": "fragment"}, "library": "Zavizadu", "commands": [101],
  "input": [{"form": "Создание арматурной сетки"}, {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
            {"click": "#2"}],
  "save": "fresh.hdw"})";
constexpr const char* kEdit = R"({"document": {"open": "fresh.hdw"}, "library": "Zavizadu", "commands": [{"edit": 1}],
  "input": [{"form": "Создание арматурной сетки"}, {"choose": "#9043/#8024", "item": "200"}, {"click": "#9002"},
            {"request": "cursor", "value": {"pick": [0, 0]}}, {"click": "#2"}],
  "save": "a.hdw"})";
constexpr const char* kPlacedKept = "\"styleLibrary\": \"sys/graphic.lyt\"";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Row {
  std::string name, count, library;
};

std::vector<Row> SpecificationRows(const fs::path& drawing) {
  std::vector<Row> rows;
  const nlohmann::json doc = nlohmann::json::parse(Bytes(drawing));
  for (const auto& o : doc["objects"]) {
    if (o["kind"] != "specification") continue;
    Row r{"", "", o["data"]["styleLibrary"]};
    for (const auto& c : o["data"]["columns"]) {
      if (c["name"] == "Наименование") r.name = c["items"][0]["text"];
      if (c["name"] == "Кол.") r.count = c["items"][0]["text"];
    }
    rows.push_back(r);
  }
  return rows;
}

struct Handover {
  const char* name;
  const char* placeOptions;  // the placing run's options besides the script, {abs} the work folder
  // What an older drawing kept in place of the placing run's path ("" the drawing as saved now).
  const char* olderKept;
};

void PrintTo(const Handover& h, std::ostream* os) { *os << h.name; }

class ReopenedSpecRows : public ::testing::TestWithParam<Handover> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("zavizadu-handover-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  // drafton run from the work folder; false with its output in *log.
  bool Run(const std::string& script, const std::string& options, std::string* log) {
    const char* root = std::getenv("DRAFTON_ROOT");
    const std::string program = std::string(root ? root : DRAFTON_ROOT_BUILT) + "/bin/drafton";
    const std::string command =
        "cd '" + work_.string() + "' && '" + program + "' run " + script + " --strict " + options + " > run.log 2>&1";
    const bool ok = std::system(command.c_str()) == 0;
    *log = Bytes(work_ / "run.log");
    return ok;
  }
  fs::path work_;
};

TEST_P(ReopenedSpecRows, TheEditReplacesTheOldRows) {
  const Handover& h = GetParam();
  std::ofstream(work_ / "place.json") << kPlace;
  std::ofstream(work_ / "edit.json") << kEdit;
  std::string options = h.placeOptions, log;
  if (const auto at = options.find("{abs}"); at != std::string::npos) options.replace(at, 5, work_.string());
  ASSERT_TRUE(Run("place.json", options, &log)) << log;

  // The drawing handed over: beside the second user's script, as older drawings kept it or as now.
  std::string drawing = Bytes(work_ / "place" / "fresh.hdw");
  const std::size_t kept = drawing.find(kPlacedKept);
  ASSERT_NE(kept, std::string::npos) << "the placing run kept its own settings folder's path";
  if (*h.olderKept) drawing.replace(kept, std::string(kPlacedKept).size(), std::string("\"styleLibrary\": \"") + h.olderKept + "\"");
  std::ofstream(work_ / "fresh.hdw", std::ios::binary) << drawing;
  ASSERT_TRUE(Run("edit.json", "--out edit", &log)) << log;

  const std::vector<Row> rows = SpecificationRows(work_ / "edit" / "a.hdw");
  ASSERT_EQ(rows.size(), 1u) << "the old rows stayed beside the new ones";
  EXPECT_NE(rows[0].name.find("L=950"), std::string::npos) << rows[0].name;
  EXPECT_EQ(rows[0].count, "16");
  EXPECT_EQ(rows[0].library, "sys/graphic.lyt");
}

INSTANTIATE_TEST_SUITE_P(
    Handovers, ReopenedSpecRows,
    ::testing::Values(Handover{"relative_output_folders", "--out place", ""},
                      Handover{"absolute_settings_folder", "--out place --settings {abs}/place-settings", ""},
                      Handover{"older_relative_path", "--out place", "place/settings/graphic.lyt"},
                      Handover{"older_absolute_path", "--out place", "/home/designer/place/settings/graphic.lyt"}),
    [](const ::testing::TestParamInfo<Handover>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zavizadu
