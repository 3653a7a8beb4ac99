// A shipped catalogue opened in the catalogue editor and saved unchanged serves its library as the
// shipped one does: the library's example run on an installation holding the saved file saves the
// drawing the shipped file gives, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace saved_catalogues {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFixedTime = "1767268800";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
  const char* folder;     // the folder under libs that holds the catalogue, copied into each root
  const char* catalogue;  // below libs
  const char* example;    // the example whose run reads it
  const char* saved;      // the drawing the example saves
};

constexpr Case kCases[] = {
    {"Dadezuvo", "Dadezuvo/Catalog/ЭО/Кабели/кабели.qvb", "dadezuvo-109-cablespec", "dadezuvo-109-cablespec.hdw"},
    {"plandir", "plandir/КЖ/05 Плиты перекрытий и покрытий/Серия 1.141-1 Плиты пустотные/серия 1.141-1 плиты пустотные.qvb",
     "zavizadu-110-slabs", "zavizadu-110-slabs.hdw"},
    {"Utilnet", "Utilnet/DB/01 Трубы/Трубы ГОСТ 10704-91/Трубы ГОСТ 10704-91.qvb", "utilnet-4-specification-again",
     "utilnet-4-specification-again.hdw"},
};

class SavedCatalogues : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-saved-catalogues-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    const char* root = std::getenv("DRAFTON_ROOT");
    ASSERT_NE(root, nullptr);
    installed_ = fs::canonical(root);
  }
  void TearDown() override { fs::remove_all(work_); }

  // A root of links to the installation but for a copy of the case's library folder.
  fs::path Root(const std::string& name) {
    const fs::path root = work_ / name;
    fs::create_directories(root / "libs");
    for (const auto& entry : fs::directory_iterator(installed_))
      if (entry.path().filename() != "libs") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(installed_ / "libs")) {
      if (entry.path().filename() == GetParam().folder) fs::copy(entry.path(), root / "libs" / GetParam().folder, fs::copy_options::recursive);
      else fs::create_symlink(entry.path(), root / "libs" / entry.path().filename());
    }
    return root;
  }

  // One strict run of a script in a folder of its own.
  void Run(const fs::path& root, const fs::path& folder, const fs::path& script) {
    fs::create_directories(folder);
    const std::string command = "cd '" + folder.string() + "' && DRAFTON_FIXED_TIME=" + kFixedTime + " DRAFTON_ROOT='" +
                                root.string() + "' '" + (installed_ / "bin/drafton").string() + "' run '" +
                                script.string() + "' --strict --out . > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Bytes(folder / "run.log");
  }

  fs::path work_, installed_;
};

TEST_P(SavedCatalogues, TheLibraryReadsTheSavedCatalogueAsTheShippedOne) {
  const Case& c = GetParam();
  const fs::path example = fs::path(EXAMPLES_DIR) / (std::string(c.example) + ".json");
  const fs::path shipped = Root("shipped");
  ASSERT_NO_FATAL_FAILURE(Run(shipped, work_ / "shipped-run", example));

  // The editor opens a copy of the catalogue and saves it with Save As, nothing changed.
  const fs::path editing = work_ / "editor";
  fs::create_directories(editing);
  fs::copy_file(shipped / "libs" / c.catalogue, editing / "catalogue.qvb");
  std::ofstream(editing / "save-as.json") << R"({"program": "QVBedit", "arguments": ["catalogue.qvb"], "input": [
    {"menu": "MSaveAs"}, {"request": "savefile", "value": {"name": "back.qvb", "replace": true}}, {"menu": "MExit"}]})";
  ASSERT_NO_FATAL_FAILURE(Run(installed_, editing, editing / "save-as.json"));
  ASSERT_TRUE(fs::exists(editing / "back.qvb"));

  const fs::path saved = Root("saved");
  fs::copy_file(editing / "back.qvb", saved / "libs" / c.catalogue, fs::copy_options::overwrite_existing);
  ASSERT_NO_FATAL_FAILURE(Run(saved, work_ / "saved-run", example));
  EXPECT_EQ(Bytes(work_ / "saved-run" / c.saved), Bytes(work_ / "shipped-run" / c.saved));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SavedCatalogues, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace saved_catalogues
