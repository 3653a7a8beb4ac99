// A host root laid out as links, as packagers and shared installations lay roots out: the lighting
// library's folder is a folder whose entries are links to the installed ones (its catalogue folder
// among them), with one more link leading back up to the folder itself. The luminaire group example
// draws its group from there as from a plain installation, and the run writes nothing through the
// links: the installed files keep their bytes and times, and the run's copy of the folder holds real
// folders and files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

#include "host/model/document.h"
#include "host/persist/document_json.h"

namespace linked_library_folder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLibrary = "Dadezuvo";
constexpr const char* kNoFragmentLibrary = "Не подключена библиотека фрагментов для осветительных приборов";
constexpr const char* kLuminaireCatalogue = "Светильники.lfr|";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file below the folder with its size and time.
std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
  std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path()] = {entry.file_size(), entry.last_write_time()};
  return files;
}

// A work folder of the test's own beside the installation the tests run from, where roots are laid
// out of links.
class LinkedRoots : public ::testing::Test {
 protected:
  explicit LinkedRoots(const char* name) : name_(name) {}
  void SetUp() override {
    work_ = fs::temp_directory_path() / (name_ + std::to_string(::getpid()));
    fs::remove_all(work_);
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    installed_ = fs::canonical(root);
  }
  void TearDown() override { fs::remove_all(work_); }
  // A root in the work folder whose own folders but libs are links to the installation's.
  void LinkRootFolders(const fs::path& root) const {
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(installed_))
      if (entry.path().filename() != "libs") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  fs::path work_, installed_;

 private:
  std::string name_;
};

class LinkedLibraryFolder : public LinkedRoots {
 protected:
  LinkedLibraryFolder() : LinkedRoots("drafton-linked-root-") {}
  void SetUp() override {
    LinkedRoots::SetUp();
    // The root's own folders and every other library as links; the lighting library's folder a real
    // folder of links.
    fs::create_directories(work_ / "root/libs" / kLibrary);
    LinkRootFolders(work_ / "root");
    for (const auto& entry : fs::directory_iterator(installed_ / "libs"))
      if (entry.path().filename() != kLibrary)
        fs::create_symlink(entry.path(), work_ / "root/libs" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(installed_ / "libs" / kLibrary))
      fs::create_symlink(entry.path(), work_ / "root/libs" / kLibrary / entry.path().filename());
    fs::create_directory_symlink(work_ / "root/libs" / kLibrary, work_ / "root/libs" / kLibrary / "Up");
  }
};

TEST_F(LinkedLibraryFolder, DrawsTheLuminaireGroupAndWritesNothingThroughTheLinks) {
  const fs::path library = installed_ / "libs" / kLibrary;
  const auto before = Listing(library);
  const std::string command = "cd '" + work_.string() + "' && DRAFTON_ROOT='" + (work_ / "root").string() + "' '" +
                              (installed_ / "bin/drafton").string() + "' run '" + EXAMPLES_DIR +
                              "/dadezuvo-102-group.json' --strict --trace --out out > run.log 2>&1";
  const int rc = std::system(command.c_str());
  const std::string log = Bytes(work_ / "run.log");
  ASSERT_EQ(rc, 0) << log;
  EXPECT_EQ(log.find(kNoFragmentLibrary), std::string::npos);

  std::string error;
  const auto doc = host::LoadDocumentFile(work_ / "out/dadezuvo-102-group.hdw", &error);
  ASSERT_TRUE(doc) << error;
  int luminaires = 0;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data);
        m && m->userParams && m->userParams->name.find(kLuminaireCatalogue) != std::string::npos)
      ++luminaires;
  EXPECT_GT(luminaires, 0) << "no luminaire of the catalogue placed";

  EXPECT_EQ(Listing(library), before) << "an installed file written through a link";
  // The run's copy: the catalogue's files themselves, no link but to a module, and the link back up
  // not followed.
  const fs::path copy = work_ / "out/settings/libs" / kLibrary;
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "Up")));
  int catalogueFiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(copy)) {
    const fs::path& p = entry.path();
    if (fs::is_symlink(fs::symlink_status(p))) {
      EXPECT_EQ(p.extension(), ".dtw") << p << " is a link";
    } else if (entry.is_regular_file() && p.string().find("/Catalog/") != std::string::npos) {
      ++catalogueFiles;
    }
  }
  EXPECT_GT(catalogueFiles, 0) << "the catalogue folder copied empty";
}

// Roots whose library folders are links, as packagers lay them out: one whose symbol and concrete
// library folders lead to folders elsewhere, one whose whole libs folder is a link. A level mark and a
// mesh saved there keep the library paths a plain root keeps, and the mark is edited again once its
// library's folder has moved and the link leads to the new place.
constexpr const char* kLevelMark = R"({"document": {"new": "sheet", "format": "A3", "orientation": "landscape"},
  "library": "Symdoc", "commands": [31], "input": [{"request": "cursor", "value": {"move": [100, 100]}},
  {"request": "cursor", "value": {"pick": [100, 100]}}, {"request": "cursor", "value": {"move": [140, 112]}},
  {"request": "cursor", "value": {"pick": [140, 112]}}, {"form": "CdialAct"}, {"type": "#6000", "text": "0.000"},
  {"click": "#1"}, {"request": "cursor", "cancel": true}], "save": "mark.hdw"})";
constexpr const char* kEditMark = R"({"document": {"open": "mark.hdw"}, "library": "Symdoc", "commands": [{"edit": 1}],
  "input": [{"form": "CdialAct"}, {"click": "#1"}], "save": "edited.hdw"})";

// The time the runs are made at: drawings saved at one time compare byte for byte.
constexpr const char* kFixedTime = "1767268800";

// Every library and type library a saved document keeps, as its text writes it (a "\\" escaped).
std::set<std::string> KeptLibraries(const fs::path& file) {
  std::set<std::string> kept;
  const std::string text = Bytes(file);
  for (const char* key : {"\"library\": \"", "\"typeLibrary\": \""})
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
      const std::size_t from = at + std::string(key).size();
      kept.insert(text.substr(from, text.find('"', from) - from));
    }
  return kept;
}

class LinkedLibraryFolders : public LinkedRoots {
 protected:
  LinkedLibraryFolders() : LinkedRoots("drafton-linked-libraries-") {}
  void SetUp() override {
    LinkedRoots::SetUp();
    for (const char* layout : {"linked", "whole"}) LinkRootFolders(work_ / layout);
    fs::create_directory_symlink(installed_ / "libs", work_ / "whole/libs");
    fs::create_directories(work_ / "linked/libs");
    for (const auto& entry : fs::directory_iterator(installed_ / "libs")) {
      const std::string name = entry.path().filename().string();
      if (name != "Symdoc" && name != "Zavizadu") {
        fs::create_symlink(entry.path(), work_ / "linked/libs" / name);
        continue;
      }
      fs::copy(entry.path(), work_ / ("elsewhere-" + name), fs::copy_options::recursive);
      fs::create_directory_symlink(work_ / ("elsewhere-" + name), work_ / "linked/libs" / name);
    }
  }

  // One strict run of a script with the root and output folder given; the script a file or a text.
  void Run(const fs::path& root, const std::string& out, const std::string& script) {
    fs::create_directories(work_ / out);
    fs::path file = script;
    if (script.front() == '{') {
      file = work_ / out / "script.json";
      std::ofstream(file) << script;
    }
    const std::string command = "cd '" + (work_ / out).string() + "' && DRAFTON_FIXED_TIME=" + kFixedTime +
                                " DRAFTON_ROOT='" + root.string() + "' '" +
                                (installed_ / "bin/drafton").string() + "' run '" + file.string() +
                                "' --strict --out . > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(work_ / out / "run.log");
  }
};

TEST_F(LinkedLibraryFolders, KeepThePathsOfAPlainRootAndEditAfterTheFolderMoves) {
  const std::string mesh = std::string(EXAMPLES_DIR) + "/zavizadu-101-mesh.json";
  for (const auto& [root, name] : {std::pair{installed_, "plain"}, {work_ / "linked", "linked"}, {work_ / "whole", "whole"}}) {
    ASSERT_NO_FATAL_FAILURE(Run(root, std::string(name) + "-mark", kLevelMark));
    ASSERT_NO_FATAL_FAILURE(Run(root, std::string(name) + "-mesh", mesh));
  }
  const std::set<std::string> mark = KeptLibraries(work_ / "plain-mark/mark.hdw");
  EXPECT_EQ(mark, (std::set<std::string>{R"(Symdoc\\Symdoc.dtw)"}));
  // The concrete library names its macros' library itself, by its own folder without the root; the
  // type library is the host's to keep.
  const std::set<std::string> plainMesh = KeptLibraries(work_ / "plain-mesh/zavizadu-101-mesh.hdw");
  EXPECT_EQ(plainMesh, (std::set<std::string>{"", R"(\\zavizadu\\zavizadu.dtw)", R"(libs/Zavizadu/Sys\\zavizadu.lat)"}));
  // At one time, a linked root saves the plain root's drawings byte for byte.
  for (const char* layout : {"linked", "whole"})
    for (const char* drawing : {"-mark/mark.hdw", "-mesh/zavizadu-101-mesh.hdw"}) {
      const fs::path saved = work_ / (layout + std::string(drawing));
      EXPECT_EQ(Bytes(saved), Bytes(work_ / ("plain" + std::string(drawing))))
          << saved << " keeps " << testing::PrintToString(KeptLibraries(saved));
    }
  // The symbol library's folder moves; the link follows it; the mark is edited from where it went.
  fs::rename(work_ / "elsewhere-Symdoc", work_ / "moved-Symdoc");
  fs::remove(work_ / "linked/libs/Symdoc");
  fs::create_directory_symlink(work_ / "moved-Symdoc", work_ / "linked/libs/Symdoc");
  ASSERT_NO_FATAL_FAILURE(Run(work_ / "linked", "linked-mark", kEditMark));
  EXPECT_EQ(KeptLibraries(work_ / "linked-mark/edited.hdw"), mark);
}

}  // namespace
}  // namespace linked_library_folder
