// A host root laid out as links, as packagers and shared installations lay roots out: the lighting
// library's folder is a folder whose entries are links to the installed ones (its catalogue folder
// among them), with one more link leading back up to the folder itself. The luminaire group example
// draws its group from there as from a plain installation, and the run writes nothing through the
// links: the installed files keep their bytes and times, and the run's copy of the folder holds real
// folders and files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

class LinkedLibraryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-linked-root-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    installed_ = fs::canonical(root);
    // The root's own folders and every other library as links; the lighting library's folder a real
    // folder of links.
    fs::create_directories(work_ / "root/libs" / kLibrary);
    for (const auto& entry : fs::directory_iterator(installed_))
      if (entry.path().filename() != "libs") fs::create_directory_symlink(entry.path(), work_ / "root" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(installed_ / "libs"))
      if (entry.path().filename() != kLibrary)
        fs::create_symlink(entry.path(), work_ / "root/libs" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(installed_ / "libs" / kLibrary))
      fs::create_symlink(entry.path(), work_ / "root/libs" / kLibrary / entry.path().filename());
    fs::create_directory_symlink(work_ / "root/libs" / kLibrary, work_ / "root/libs" / kLibrary / "Up");
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path work_, installed_;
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

}  // namespace
}  // namespace linked_library_folder
