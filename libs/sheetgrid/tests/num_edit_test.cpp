#include <gtest/gtest.h>

#include <memory>

#include "sheetgrid/forms/num_edit.h"
#include "ui/form.h"

namespace sheetgrid {
namespace {

class NumEdit : public ::testing::Test {
 protected:
  NumEdit() : form(std::make_unique<ui::TForm>(nullptr)), edit(new TNumEdit(form.get())) {
    edit->SetParent(form.get());
  }
  // Keys arrive as a person types them over the whole text.
  void Type(const std::u32string& keys) {
    edit->SelectAll();
    for (ui::TChar key : keys) {
      edit->KeyPress(key);
      if (key != 0) edit->DefaultChar(key);
    }
  }
  std::unique_ptr<ui::TForm> form;
  TNumEdit* edit;
};

TEST_F(NumEdit, NewControlShowsItsDefaults) {
  EXPECT_EQ(edit->Text(), "0.00");
  EXPECT_EQ(edit->Decimals(), 3);
  EXPECT_EQ(edit->Width(), 55);
  EXPECT_EQ(edit->ValueType(), vtNmFloat);
}

TEST_F(NumEdit, DecimalKeysPassACommaBecomesAPointAndRepeatsAreDropped) {
  Type(U"1,5");
  EXPECT_EQ(edit->Text(), "1.5");
  Type(U"-1.5.-2a");
  EXPECT_EQ(edit->Text(), "-1.52");
  edit->SetValueType(vtNmInteger);
  Type(U"12.5,3");
  EXPECT_EQ(edit->Text(), "1253");
}

TEST_F(NumEdit, OutOfRangeInputTurnsRedButKeepsItsValue) {
  edit->SetMaxValue(1000000);
  edit->SetMinValue(-10000000);
  Type(U"2000000");
  EXPECT_FALSE(edit->InputValid());
  EXPECT_EQ(edit->Font().Color(), ui::clRed);
  EXPECT_EQ(edit->Value(), 2000000);
  Type(U"5");
  EXPECT_TRUE(edit->InputValid());
  EXPECT_NE(edit->Font().Color(), ui::clRed);
  edit->SetText("");
  EXPECT_TRUE(edit->InputValid()) << "an empty text is 0, which lies in the range";
}

TEST_F(NumEdit, WithoutLimitsEveryNumberIsValid) {
  Type(U"-99999999");
  EXPECT_TRUE(edit->InputValid());
}

TEST_F(NumEdit, ValueIsShownWithoutTrailingZeros) {
  edit->SetValue(12.5);
  EXPECT_EQ(edit->Text(), "12.5");
  edit->SetDecimals(1);
  edit->SetValue(100);
  EXPECT_EQ(edit->Text(), "100");
  edit->SetMaxValue(50);
  edit->SetMinValue(10);
  EXPECT_EQ(edit->Text(), "50") << "new limits clamp the value";
  edit->SetValueType(vtNmInteger);
  edit->SetMaxValue(0);
  edit->SetMinValue(0);
  edit->SetText("2.5");
  edit->SetValueType(vtNmFloat);
  edit->SetValueType(vtNmInteger);
  EXPECT_EQ(edit->Text(), "2") << "halves go to the even neighbour";
}

}  // namespace
}  // namespace sheetgrid
