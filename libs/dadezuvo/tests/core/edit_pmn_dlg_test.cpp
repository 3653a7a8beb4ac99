/*
 * Runs EditPmnMenus over a copy of a menu file and checks that cells typed into its grids reach
 * the file, the pages' item texts and the limits on OK, and none of them on Cancel. The fixture
 * describes two pages, both over the same file, so that one run edits two menus. The steps are
 * loaded into the driver before the call, which plays them.
 */
#include "dadezuvo/forms/boards/edit_pmn_dlg.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dadezuvo_host_test.h"
#include "dadezuvo_test_support.h"
#include "platform/codepage.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

class EditPmnDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    // Inside the host test's own folder: a name shared with another run would be wiped by it.
    folder_ = HostTest::folder_ / "pmn";
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "Dtobject.pmn").string();
    std::filesystem::copy_file(std::string(DADEZUVO_DATA) + "/../../../host/data/sys/dtobject.pmn", path_);
    pages_.resize(2);
    // This page splits a name from its value with '/' and points at limits_, where the values come
    // back as numbers. The other page splits with '|' and has no such vector.
    pages_[0] = {1, 9064, 9012, path_, "Наименование ГХН", "57", '/', "", &limits_, true, false};
    pages_[1] = {9, 9065, 9013, path_, "Кс", "65", '|', "", nullptr, false, true};
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    DadezuvoHostTest::TearDown();
  }
  // Binary reading keeps the line ends as they are stored, so two results can be compared as whole
  // files.
  std::string File() const {
    std::ifstream in(path_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::FromCp1251(bytes);
  }
  std::filesystem::path folder_;
  std::string path_;
  // pages_ keeps a pointer to this vector, so it is declared first and outlives the pages.
  std::vector<int> limits_;
  std::vector<CPmnPage> pages_;
};

TEST_F(EditPmnDlgTest, OkWritesTheEditedMenusAndHandsTheirItemsBack) {
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"cell": "#9064", "row": 1, "col": 2, "text": "25"},
    {"cell": "#9064", "row": 5, "col": 1, "text": "Освещение ремонтное"},
    {"cell": "#9064", "row": 5, "col": 2, "text": "-7.5"},
    {"click": "#9013"},
    {"cell": "#9065", "row": 6, "col": 1, "text": "0.7"},
    {"click": "#1"}])"));
  ASSERT_TRUE(EditPmnMenus(pages_));
  // The items come back as names only, joined by line breaks without a closing one; the typed
  // fifth row follows the four of the file.
  EXPECT_EQ(pages_[0].items, "Освещение рабочее\nОсвещение аварийное\nОсвещение наружное\nРозеточная сеть\n"
                             "Освещение ремонтное");
  EXPECT_EQ(limits_, (std::vector<int>{25, 20, 30, 10, 75}));  // a value keeps its digits only
  const std::string file = File();
  EXPECT_NE(file.find("MENUITEM \"Освещение рабочее/25\""), std::string::npos);
  EXPECT_NE(file.find("MENUITEM \"Освещение ремонтное/75\""), std::string::npos);
  EXPECT_NE(file.find("MENUITEM \"L1|фаза A\""), std::string::npos);  // a menu not edited stays whole
  EXPECT_EQ(std::count(pages_[1].items.begin(), pages_[1].items.end(), '\n'), 5);  // five factors and one typed
}

TEST_F(EditPmnDlgTest, CancelLeavesTheFileAndThePages) {
  // The whole text is compared later, so a rewrite that only changed the layout would be noticed
  // as well.
  const std::string before = File();
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"cell": "#9064", "row": 1, "col": 1, "text": "x"}, {"click": "#2"}])"));
  EXPECT_FALSE(EditPmnMenus(pages_));
  EXPECT_EQ(File(), before);
  EXPECT_TRUE(pages_[0].items.empty());
  EXPECT_TRUE(limits_.empty());
}

}  // namespace
}  // namespace dadezuvo
