/*
 * Exercises the entry point that hands out the library's external object, and the rebuild call on
 * objects that are not its own. The fixture gives every test a temporary folder, a freshly reset
 * host and one active document. The first test follows the object's reference count from creation
 * to the last release, and both tests compare object counts to show that the drawing stays as it
 * was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/lib_external_object.h"
#include "vediruvavor/moves/macro_exp.h"
#include "platform/paths.h"

namespace {

class MacroExpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name make the folder unique, so tests running in parallel processes do
    // not delete each other's files.
    folder_ = std::filesystem::temp_directory_path() / ("vent-macroexp-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    // The frame goes first, while the folder setting and the folder itself still stand, because
    // unloading writes its settings.
    vent::Frame::Unload();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(MacroExpTest, OnlyKindTwoWithAPointerGivesTheObject) {
  void* out = nullptr;
  vent::LibObjectEntry(1, 0, &out);
  EXPECT_EQ(out, nullptr);
  vent::LibObjectEntry(2, 0, nullptr);  // nothing to give it to
  EXPECT_TRUE(vent::Frame::Instance().HasObjects());  // the library-wide objects exist all the same
  // The object arrives with one reference held by the caller. The two successful queries below
  // raise it to 3, so the releases answer 2, 1 and, at the end, 0.
  vent::LibObjectEntry(2, 7, &out);
  ASSERT_NE(out, nullptr);
  auto* object = static_cast<dt::ILibExternalObject*>(out);
  // Both ids are answered, each with a reference of its own for the caller to release.
  void* asked = nullptr;
  EXPECT_EQ(object->QueryInterface(dt::com::kIidUnknown, &asked), dt::com::S_OK);
  EXPECT_EQ(asked, out);
  EXPECT_EQ(object->QueryInterface("{234ebfe0-477b-11d4-a840-00504e05bd01}", &asked), dt::com::S_OK);
  EXPECT_EQ(asked, out);
  EXPECT_EQ(object->Release(), 2u);
  EXPECT_EQ(object->Release(), 1u);
  // An unknown id must clear the pointer, which still holds the object from the query before, and
  // must add no reference; otherwise the last release would not reach 0.
  EXPECT_EQ(object->QueryInterface("{00000000-0000-0000-0000-000000000001}", &asked), dt::com::E_NOINTERFACE);
  EXPECT_EQ(asked, nullptr);
  // Outside an edit there is no object under edit: the methods change nothing and answer 1.
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  EXPECT_EQ(object->Edited4(), 1);
  EXPECT_EQ(object->Edited6(), 1);
  EXPECT_EQ(object->SelectionChanged(), 1);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
  EXPECT_EQ(object->Release(), 0u);  // gone
}

TEST_F(MacroExpTest, AnObjectOfNoVentilationElementIsNotRebuilt) {
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  // A plain line segment and the null reference 0 are both passed over without adding or removing
  // an object.
  vent::MacroExp::RebuildObject(line);
  vent::MacroExp::RebuildObject(0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

}  // namespace
