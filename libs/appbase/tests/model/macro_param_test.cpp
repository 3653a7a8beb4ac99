#include "appbase/host/macro_param.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

// A luminaire's fields as a library would keep them.
class LampParams : public CMacroParam {
 public:
  void Exchange() override {
    ExchangeInt(count);
    ExchangeReal(height);
    ExchangeText(name);
    if (withPower) ExchangeLong(power);
  }
  std::int32_t count = 2;
  double height = 2.5;
  std::string name = "ЛПО";
  std::int32_t power = 36;
  bool withPower = true;
};

class MacroParamTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    ASSERT_TRUE(AttachActiveDocument());
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    macro_ = dt::EndObj();
    ASSERT_NE(macro_, 0);
  }
  dt::reference macro_ = 0;
};

TEST_F(MacroParamTest, FieldsWrittenAreReadBackInExchangeOrder) {
  LampParams written;
  written.count = 4;
  written.height = 3.25;
  written.name = "Светильник";
  written.power = 58;
  ASSERT_TRUE(written.WriteToMacroDoc(macro_, 12, "Dadezuvo\\Dadezuvo.dtw", "Светильники", true, false, false));
  const auto* object = host::inspect::FindObject(macro_);
  const auto& stored = std::get<host::MacroData>(object->data).userParams;
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->values.size(), 4u);
  EXPECT_EQ(stored->values[1].real, 3.25);
  EXPECT_EQ(stored->values[3].longValue, 58);

  LampParams read;
  ASSERT_TRUE(read.ReadFromMacroDoc(macro_));
  EXPECT_EQ(read.count, 4);
  EXPECT_EQ(read.height, 3.25);
  EXPECT_EQ(read.name, "Светильник");
  EXPECT_EQ(read.power, 58);
  // Writing again with the same object replaces the values in place.
  read.count = 5;
  ASSERT_TRUE(read.WriteToMacroDoc(macro_, 12, nullptr, nullptr, true, false, false));
  EXPECT_EQ(std::get<host::MacroData>(host::inspect::FindObject(macro_)->data).userParams->values.size(), 4u);
  EXPECT_EQ(std::get<host::MacroData>(host::inspect::FindObject(macro_)->data).userParams->library, "");
}

TEST_F(MacroParamTest, AnOlderShorterBlockLeavesTheNewFieldsAtTheirDefaults) {
  LampParams old;
  old.withPower = false;
  old.count = 7;
  ASSERT_TRUE(old.WriteToMacroDoc(macro_, 12, "lib", "", true, false, false));
  LampParams now;
  ASSERT_TRUE(now.ReadFromMacroDoc(macro_));
  EXPECT_EQ(now.count, 7);
  EXPECT_EQ(now.power, 36);
  EXPECT_EQ(now.Shortfall(), 1);
  EXPECT_EQ(now.StoredCount(), 3) << "the block's own size, asked without reading past it";
  EXPECT_TRUE(Traced("lacks 1 values"));
}

TEST_F(MacroParamTest, ReadMacroTestsTheLibraryAndTheName) {
  LampParams p;
  ASSERT_TRUE(p.WriteToMacroDoc(macro_, 12, "Libs\\Dadezuvo\\Dadezuvo.dtw", "Светильник", true, false, false));
  const auto test = [&](std::string library, std::string name) { return ReadMacroParamsDoc(macro_, library, name, false); };
  EXPECT_EQ(test("Dadezuvo.dtw", "Светильник"), 12);
  EXPECT_EQ(test("dadezuvo.dtw", "Светильник"), 0);
  EXPECT_EQ(test("Dadezuvo.dtw", "светильник"), 0);
  std::string library, name;
  EXPECT_EQ(ReadMacroParamsDoc(macro_, library, name, true), 12);
  EXPECT_EQ(library, "Libs\\Dadezuvo\\Dadezuvo.dtw");
  EXPECT_EQ(name, "Светильник");

  ASSERT_TRUE(p.WriteToMacroDoc(macro_, 0, "Libs\\Dadezuvo\\Dadezuvo.dtw", "", true, false, false));
  EXPECT_EQ(test("Dadezuvo.dtw", "любое"), 0);  // command 0 reads as not recognised
  ASSERT_TRUE(p.WriteToMacroDoc(macro_, 3, "Libs\\Dadezuvo\\Dadezuvo.dtw", "", true, false, false));
  EXPECT_EQ(test("Dadezuvo.dtw", "любое"), 3);  // an empty stored name accepts any

  const dt::reference segment = dt::LineSeg(0, 5, 1, 5, 1);
  std::string l = "x", n = "y";
  EXPECT_EQ(ReadMacroParamsDoc(segment, l, n, true), 0);
  EXPECT_EQ(l, "x");
  LampParams none;
  EXPECT_FALSE(none.ReadFromMacroDoc(segment));
}

TEST_F(MacroParamTest, TheRecordIsSavedWithTheDocument) {
  LampParams p;
  p.name = "Сохранённый";
  ASSERT_TRUE(p.WriteToMacroDoc(macro_, 12, "lib", "name", true, false, false));
  const std::string file = (folder_ / "saved.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  ASSERT_TRUE(AttachActiveDocument());
  dt::reference reopened = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.type == dt::MACRO_OBJ) reopened = o.ref.value();
  }
  ASSERT_NE(reopened, 0);
  LampParams read;
  read.name.clear();
  ASSERT_TRUE(read.ReadFromMacroDoc(reopened));
  EXPECT_EQ(read.name, "Сохранённый");
  std::string library = "lib", name = "name";
  EXPECT_EQ(ReadMacroParamsDoc(reopened, library, name, false), 12);
}

TEST_F(MacroParamTest, PlacementIsReadAndPutBack) {
  LampParams p;
  ASSERT_TRUE(p.DocCall158(macro_, 10, 20, 30, false));
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(p.DocCall157(macro_, &x, &y, &angle));
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 20);
  EXPECT_DOUBLE_EQ(angle, 30);
}

}  // namespace
}  // namespace appbase
