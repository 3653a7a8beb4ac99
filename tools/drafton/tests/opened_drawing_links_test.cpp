// The drawing a script opens, whichever way the run reaches it: copied into the output folder from
// outside, opened in place inside it, or opened in place by a run without one. A link planted at the
// drawing's name is replaced by the run's file, never written through: the user's files outside keep
// their bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

#include "host/persist/document_json.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVictim = "VICTIM\n";
constexpr const char* kDrawing = "girdex-dbf-table.hsp";
// Opens the drawing and saves it under its own name.
constexpr const char* kOpenAndSave = R"({"document": {"open": "girdex-dbf-table.hsp"}, "save": "girdex-dbf-table.hsp"})";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<fs::path, std::string> Listing(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = Bytes(entry.path());
  }
  return files;
}

struct Route {
  const char* name;
  // Lays out the work folder (the user's files outside the run go under `outside`) and answers
  // the file the run must have written in place of the planted link.
  std::function<fs::path(const fs::path& work, const fs::path& outside)> plant;
  const char* runFolder;  // where drafton runs, below the work folder
  const char* script;     // its script, written into the run folder
  const char* out;        // --out, or none
};

void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

class OpenedDrawingLinks : public ::testing::TestWithParam<Route> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-opened-links-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(work_);
    fs::create_directories(work_ / "outside");
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path work_;
};

fs::path Source() { return fs::path(EXAMPLES_DIR) / kDrawing; }

void Link(const fs::path& target, const fs::path& at) {
  fs::create_directories(at.parent_path());
  fs::create_symlink(target, at);
}

TEST_P(OpenedDrawingLinks, ReplaceALinkAtTheDrawingsName) {
  const Route& r = GetParam();
  const fs::path written = r.plant(work_, work_ / "outside");
  const fs::path run = work_ / r.runFolder;
  std::ofstream(run / "script.json") << r.script;
  const std::map<fs::path, std::string> before = Listing(work_ / "outside");
  const char* root = std::getenv("DRAFTON_ROOT");
  ASSERT_NE(root, nullptr);
  const std::string command = "cd '" + run.string() + "' && '" + root + "/bin/drafton' run script.json --strict" +
                              (r.out ? std::string(" --out ") + r.out : std::string()) + " > run.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(run / "run.log");

  EXPECT_EQ(Listing(work_ / "outside"), before) << "a file outside written through a link, or one made there";
  EXPECT_FALSE(fs::exists(fs::symlink_status(work_ / "outside" / "none"))) << "a dangling link's target made";
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(written))) << written << " is still a link";
  std::string error;
  EXPECT_TRUE(host::LoadDocumentFile(written, &error)) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, OpenedDrawingLinks,
    ::testing::Values(
        // From outside: the run copies the drawing into its output folder, where a link stands at
        // its name (the library writes its table beside the copy).
        Route{"copied_over_a_link",
              [](const fs::path& work, const fs::path& outside) {
                fs::copy_file(Source(), work / kDrawing);
                fs::copy_file(fs::path(EXAMPLES_DIR) / "girdex-dbf-table.lyt", work / "girdex-dbf-table.lyt");
                std::ofstream(outside / "victim.txt") << kVictim;
                Link(outside / "victim.txt", work / "out" / kDrawing);
                return work / "out" / kDrawing;
              },
              ".", R"({"document": {"open": "girdex-dbf-table.hsp"}, "library": "Girdex", "commands": [50],
                      "input": [{"message": "OK"}]})",
              "out"},
        Route{"copied_over_a_dangling_link",
              [](const fs::path& work, const fs::path& outside) {
                fs::copy_file(Source(), work / kDrawing);
                Link(outside / "none", work / "out" / kDrawing);
                return work / "out" / kDrawing;
              },
              ".", kOpenAndSave, "out"},
        // Inside the output folder the drawing is opened where it is: a link there to the user's
        // drawing is read, and saving replaces the link.
        Route{"opened_in_the_output_folder",
              [](const fs::path& work, const fs::path& outside) {
                fs::copy_file(Source(), outside / kDrawing);
                Link(outside / kDrawing, work / "out" / kDrawing);
                return work / "out" / kDrawing;
              },
              "out", kOpenAndSave, "."},
        // Without an output folder the run writes where the script stands, never through a link.
        Route{"opened_without_an_output_folder",
              [](const fs::path& work, const fs::path& outside) {
                fs::copy_file(Source(), outside / kDrawing);
                Link(outside / kDrawing, work / "here" / kDrawing);
                return work / "here" / kDrawing;
              },
              "here", kOpenAndSave, nullptr}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
