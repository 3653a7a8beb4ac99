/*
 * Tests the field editors that table forms are built from: key filters, list selection, clearing,
 * the link from material to thickness, and the picture name field. Frames are made on a bare form
 * and driven through their own controls and handlers. Cases that replace the global material list
 * or program folder put them back at their end.
 */
#include <gtest/gtest.h>

#include "vediruvavor_editor/frames/aero_frame.h"
#include "vediruvavor_editor/frames/field_frames.h"
#include "vediruvavor_editor/data/materials.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "ui/form.h"
#include "ui/input.h"

namespace vedit {
namespace {

class Frames : public ::testing::Test {
 protected:
  template <class F>
  F* Make() {
    // The form serves as owner and as parent, so tests hold a plain pointer and never delete the
    // frame.
    auto* f = new F(&form);
    f->SetParent(&form);
    return f;
  }
  std::string Typed(TFraEdt* frame, const std::string& keys) {
    frame->pEdtRec->SetText(std::string());
    for (const char c : keys) {
      // The handler takes the key by reference: it may change it, as comma to point, or set it to
      // 0 to refuse it. Keys go in one at a time because the filter also judges the text entered
      // so far.
      ui::TChar key = static_cast<unsigned char>(c);
      frame->pEdtRec->OnKeyPress(frame->pEdtRec, key);
      if (key != 0) frame->pEdtRec->SetText(frame->pEdtRec->Text() + static_cast<char>(key));
    }
    return frame->pEdtRec->Text();
  }
  ui::TForm form{nullptr};
};

TEST_F(Frames, NumberFiltersTakePointsDigitsUpToTheirLengthAndNoMinus) {
  TFraEdtDbl* real = Make<TFraEdtDbl>();
  EXPECT_EQ(Typed(real, "12,5"), "12.5");
  // The comma would be a second point and is refused like the minus, which leaves 1.234.
  EXPECT_EQ(Typed(real, "1.2,3-4"), "1.234");
  EXPECT_EQ(Typed(real, "1234567890"), "123456789") << "a real holds nine characters";
  TFraEdtInt* whole = Make<TFraEdtInt>();
  EXPECT_EQ(Typed(whole, "12345678"), "1234567") << "an integer takes a seventh digit but not an eighth";
  // An integer has no point, so both the point and the letter are dropped.
  EXPECT_EQ(Typed(whole, "1.5a"), "15");
}

TEST_F(Frames, TextFilterDropsQuotesStarsSlashesAndAFortyFirstCharacter) {
  TFraEdtStr* text = Make<TFraEdtStr>();
  EXPECT_EQ(Typed(text, "a\"b*c/d e"), "abcd e");
  EXPECT_EQ(Typed(text, std::string(45, 'x')), std::string(40, 'x'));
}

TEST_F(Frames, KeyReleasesCountAsEditsExceptNavigation) {
  for (const ui::WORD key : {9, 13, 16, 27, 33, 37, 40, 112, 121, 144})
    EXPECT_FALSE(TFraEdt::CountsAsEdit(key)) << key;
  // 122 counts as an edit although 121 in the list above does not, which pins the upper end of
  // that excluded stretch.
  for (const ui::WORD key : {48, 65, 96, 105, 8, 46, 122})
    EXPECT_TRUE(TFraEdt::CountsAsEdit(key)) << key;
}

TEST_F(Frames, ValueListsSelectByTextByIndexAndFallBack) {
  TFraCmbVal* values = Make<TFraCmbVal>();
  for (const char* t : {"2", "3.15", "4"}) values->pCmbRec->Items().Add(t);
  // The trailing zero does not prevent a match with the item 3.15.
  values->ShowValue("3.150");
  EXPECT_EQ(values->GetValue(), "3.15");
  // Cleared first, so that the 1 checked below can only come from showing the missing value.
  values->Changed = 0;
  values->ShowValue("9");
  EXPECT_EQ(values->GetValue(), "2");
  EXPECT_EQ(values->Changed, 1) << "a value missing from the list selects item 0 and counts as a change";
  values->pCmbRec->SetItemIndex(-1);
  EXPECT_EQ(values->GetValue(), "2") << "reading selects the first item";
  TFraCmbInd* index = Make<TFraCmbInd>();
  for (const char* t : {"a", "b"}) index->pCmbRec->Items().Add(t);
  index->ShowValue("1");
  EXPECT_EQ(index->GetValue(), "1");
  index->ShowValue("5");
  // An index beyond the two items reads back as empty, unlike a value list, which falls back to
  // its first item.
  EXPECT_EQ(index->GetValue(), "");
}

TEST_F(Frames, ClearingKeepsFixedValuesOnlyWhenAsked) {
  TFraEdtInt* edit = Make<TFraEdtInt>();
  edit->pEdtRec->SetText("7");
  // The pressed toggle marks the value as fixed. ClearValue(true) respects it and returns false;
  // ClearValue(false) clears regardless and returns true.
  edit->pSbtRec->SetDown(true);
  EXPECT_FALSE(edit->ClearValue(true));
  EXPECT_EQ(edit->GetValue(), "7");
  EXPECT_TRUE(edit->ClearValue(false));
  EXPECT_EQ(edit->GetValue(), "");
  TFraBtn* button = Make<TFraBtn>();
  button->ShowValue("1");
  EXPECT_FALSE(button->ClearValue(false));
  EXPECT_EQ(button->GetValue(), "1") << "buttons are never cleared";
}

TEST_F(Frames, MaterialsFillTheThicknessesOfTheirFirstRun) {
  Materials().LoadText(
      "//:-----\n1\nСталь\n\n\n\n0.5\n0.7\n1.25\n"
      "//:-----\n12\nОцинковка\n\n\n\n1.24\n1.0\n"
      "//:-----\n1\nСталь\n\n\n\n2\n"
      "//:-----\n150\nПластик\n\n\n\n");
  TFraCmbMtr* material = Make<TFraCmbMtr>();
  TFraCmbVal* thickness = Make<TFraCmbVal>();
  // Linked before ShowValue, because showing a material is what fills the thickness list.
  material->ThicknessFrame = thickness;
  material->ShowValue("1");
  // Three items, not four: the thickness 2 belongs to a later entry of material 1, after material
  // 12 has ended the first run.
  EXPECT_EQ(thickness->pCmbRec->Items().Count(), 3);
  EXPECT_EQ(thickness->pCmbRec->Items()[1], "0.7");
  EXPECT_EQ(thickness->pCmbRec->Items()[2], "1.25");
  material->ShowValue("12");
  EXPECT_EQ(material->GetValue(), "12");
  // The new material replaces the list rather than adding to it: item 0 was 0.5 and is now 1.24.
  EXPECT_EQ(thickness->pCmbRec->Items()[0], "1.24");
  EXPECT_EQ(thickness->pCmbRec->Items()[1], "1.0");
  TFraCmbMtrV* housing = Make<TFraCmbMtrV>();
  EXPECT_GE(housing->pCmbRec->Items().IndexOf("Оцинковка"), 0) << "material 12 is in both lists";
  EXPECT_GE(housing->pCmbRec->Items().IndexOf("Пластик"), 0);
  // IndexOf is negative for an absent text, so material 150 is offered by the housing list only.
  EXPECT_LT(material->pCmbRec->Items().IndexOf("Пластик"), 0);
  Materials() = CMatr();
}

TEST(ThicknessText, DropsOneTrailingZeroOnly) {
  EXPECT_EQ(ThicknessText(1.24), "1.24");
  EXPECT_EQ(ThicknessText(1.25), "1.25");
  // 0.7f widened to double is slightly below 0.7, so the text has to come from rounding.
  EXPECT_EQ(ThicknessText(0.7f), "0.7");
  EXPECT_EQ(ThicknessText(1.0), "1.0");
}

TEST_F(Frames, CharacteristicFrameStoresADashForNoPicture) {
  TFraEdtAer* aer = Make<TFraEdtAer>();
  aer->ShowValue("");
  EXPECT_EQ(aer->pEdtRec->Text(), "-");
  EXPECT_EQ(aer->GetValue(), "-");
  EXPECT_FALSE(aer->pBtnEnter->Enabled());
  // A zero means no picture just as a dash or blanks do.
  for (const char* blank : {"", "-", "0", " 0", " ", "  "}) EXPECT_FALSE(TFraEdtAer::IsFileName(blank)) << blank;
  EXPECT_TRUE(TFraEdtAer::IsFileName("fan.jpg"));
}

TEST_F(Frames, TheFixToggleShowsTheProgramsBitmapOfItsState) {
  // Set before the frame is made, because the first glyph is read right after construction.
  SetProgramFolder(VEDIT_DATA);
  TFraEdtInt* frame = Make<TFraEdtInt>();
  const std::vector<std::uint32_t> up = frame->pSbtRec->Glyph().Pixels();
  frame->pSbtRec->SetDown(true);
  frame->pSbtRec->Click();
  const std::vector<std::uint32_t> down = frame->pSbtRec->Glyph().Pixels();
  SetProgramFolder(".");
  EXPECT_EQ(frame->pSbtRec->Glyph().Width(), 16);
  // 256 is 16 by 16 pixels. Checking both sizes keeps the inequality below from passing merely
  // because one bitmap is empty.
  EXPECT_EQ(up.size(), 256u);
  EXPECT_EQ(down.size(), 256u);
  EXPECT_NE(up, down);
}

}  // namespace
}  // namespace vedit
