/*
 * Follows temporary macros through marking, purging and deletion. Marking a macro leaves two
 * traces, the parameter block that IsTempLibMacro reads and a library attribute. The purge needs
 * both before it deletes an object, while the attribute alone only gets removed. The document must
 * be attached in SetUp before a test marks anything.
 */
#include "dadezuvo/app/temp_objects.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/temp_lib_param.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace dadezuvo {
namespace {

class TempObjectsTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  static dt::reference NewMacro() {
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    return dt::EndObj();
  }
  // Looks for the attribute alone, so it tells apart an object that lost its mark from one that
  // was deleted.
  static bool Marked(dt::reference object) {
    appbase::CLibAttr attr(kLibraryAttrType, appbase::kAttrDouble);
    return attr.FindOwn(object) != 0;
  }
  const appbase::DocumentDriver& Doc() const { return appbase::GetDocument2D(); }
  const std::string lat_ = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
};

TEST_F(TempObjectsTest, ThePurgeTakesTheMarkedTemporaryMacrosAndOnlyTheMarks) {
  const dt::reference left = NewMacro();  // left by an interrupted command
  MarkTempObject(Doc(), left, lat_);
  ASSERT_TRUE(Marked(left));
  ASSERT_TRUE(IsTempLibMacro(left));

  const dt::reference unmarked = NewMacro();  // the block without the attribute: not found
  ASSERT_TRUE(WriteTempLibBlock(unmarked));
  const dt::reference kept = NewMacro();  // the attribute on another library's macro
  appbase::CLibAttr attr(kLibraryAttrType, appbase::kAttrDouble);
  ASSERT_TRUE(attr.SetValueOf(kept, 1.0, lat_.c_str(), 0, true, ""));
  const dt::reference line = dt::LineSeg(0, 0, 5, 5, 1);
  MarkTempObject(Doc(), line, lat_);  // no macro: left alone
  EXPECT_FALSE(Marked(line));

  // Of the three macros only the first has both block and attribute; the one with the block alone
  // survives because the search goes by attribute.
  PurgeTempObjects(Doc(), true);
  EXPECT_FALSE(Doc()->Exists(left));
  EXPECT_TRUE(Doc()->Exists(unmarked));
  EXPECT_TRUE(Doc()->Exists(kept));
  EXPECT_FALSE(Marked(kept));
}

TEST_F(TempObjectsTest, DeletingATemporaryObjectClearsItsReferenceOnlyWhenItGoes) {
  dt::reference object = NewMacro();
  MarkTempObject(Doc(), object, lat_);
  // A copy is kept because a real deletion sets the passed reference to 0, and the old value is
  // still needed to ask the document about it.
  const dt::reference made = object;
  // With false the object stays and its reference is untouched, but the mark is taken off, so it
  // has to be marked again before the second deletion.
  DeleteTempObject(Doc(), object, false);
  EXPECT_EQ(object, made);
  EXPECT_TRUE(Doc()->Exists(made));
  EXPECT_FALSE(Marked(made));

  MarkTempObject(Doc(), object, lat_);
  DeleteTempObject(Doc(), object, true);
  EXPECT_EQ(object, 0);
  EXPECT_FALSE(Doc()->Exists(made));
}

}  // namespace
}  // namespace dadezuvo
