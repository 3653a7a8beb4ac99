#include <filesystem>
#include <sstream>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc/msk/style_store.h"
#include "symdoc/msk/vore_format.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class MskExamplesTest : public testing::SymdocTest {
 protected:
  // Runs an example as drafton run does; its output folder.
  void Run(const std::string& name) {
    // The run works on the test's system folder, which holds the installed attribute types.
    const auto out = Settings().parent_path() / ("run-" + name);
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript(std::string(SYMDOC_EXAMPLES_DIR) + "/" + name, out.string(), true, log);
    EXPECT_TRUE(run.ok) << run.error << "\n" << log.str();
  }
  // The common style file the run wrote: in its copy of the library folder, never the installation.
  MskAssemblyList StyleFile() {
    std::string bytes, found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Settings().parent_path()))
      if (e.path().filename() == kStyleFileName) found = e.path().string();
    EXPECT_FALSE(std::filesystem::exists(testing::InstalledRoot() + "/libs/Symdoc/sys/" + kStyleFileName));
    EXPECT_TRUE(platform::ReadFile(found, bytes)) << found;
    std::string why;
    return ReadVore(bytes, &why).value_or(MskAssemblyList{});
  }
  static std::vector<std::vector<std::string>> Rows(std::int64_t key) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& a : host::inspect::ActiveDocument()->attributes)
      if (a.key == key) rows.insert(rows.end(), a.rows.begin(), a.rows.end());
    return rows;
  }
};

TEST_F(MskExamplesTest, TheLeaderExampleMakesAStyleOfThreeLayersAndALeaderOfThreeLines) {
  Run("symdoc-1-mskleader.json");
  const host::LeaderData* leader = nullptr;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* l = std::get_if<host::LeaderData>(&o.data)) leader = l;
  ASSERT_NE(leader, nullptr);
  ASSERT_EQ(leader->onShelf.size(), 3u);
  EXPECT_EQ(leader->onShelf[2].items[0].text, "Штукатурка цементно-песчаная  12,500 мм");
  // The style went into the drawing and, as its box was checked, into the common file.
  EXPECT_EQ(Rows(275033446165), (std::vector<std::vector<std::string>>{{"Стена"}}));
  EXPECT_EQ(Rows(239454689486).size(), 3u);
  const MskAssemblyList shared = StyleFile();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].styles[0].name, "Стена наружная");
  EXPECT_EQ(shared[0].styles[0].layers[2].thickness, 12.5);
}

TEST_F(MskExamplesTest, TheOrganizerExampleCopiesRenamesAndDeletes) {
  Run("symdoc-3-organizer.json");
  EXPECT_EQ(Rows(289600678384), (std::vector<std::vector<std::string>>{{"Перегородка", "Стена"}}));
  const MskAssemblyList shared = StyleFile();
  ASSERT_EQ(shared.size(), 1u);
  ASSERT_EQ(shared[0].styles.size(), 1u);
  EXPECT_EQ(shared[0].styles[0].name, "Стена наружная");
  EXPECT_EQ(shared[0].styles[0].layers[0].thickness, 510);
}

}  // namespace
}  // namespace symdoc
