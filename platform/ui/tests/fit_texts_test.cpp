// Forms laid out from their texts as they are shown: what grows, what moves, what stays.
#include <gtest/gtest.h>

#include <functional>

#include "ui/button.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/fit_texts.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/layout_check.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/radiogroup.h"
#include "ui/splitter.h"
#include "ui/text_metrics.h"
#include "ui/types.h"

namespace ui::testing {
namespace {

const char* kLong = "Давление условное, Pу, МПа";

TEST(FitToTexts, ACutLabelMovesItsColumnOfEditsAndTheFormGrows) {
  TForm form(nullptr);
  form.SetClientWidth(240);
  form.SetClientHeight(120);
  TLabel* cut = NewLabel(&form, &form, "", kLong, {8, 12, 100, 13});
  auto* combo = NewControl<TComboBox>(&form, &form, "Pressure", {110, 8, 120, 21});
  NewLabel(&form, &form, "", "Шаг, мм", {8, 40, 100, 13});
  auto* step = NewControl<TEdit>(&form, &form, "Step", {110, 36, 120, 21});
  TButton* ok = NewButton(&form, &form, "Ok", "ОК", {8, 80, 75, 25}, mrOk);
  ASSERT_FALSE(LayoutFaults(form).empty());

  FitToTexts(form);
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  EXPECT_EQ(cut->Width(), MeasuredTextWidth(cut->Font(), kLong));
  EXPECT_EQ(combo->Left(), cut->Left() + cut->Width() + 4);
  EXPECT_EQ(step->Left(), combo->Left());  // the column stays one column
  EXPECT_EQ(combo->Top(), 8);
  EXPECT_EQ(ok->Left(), 8);  // left of the grown text: not in its way
  EXPECT_GE(form.ClientWidth(), combo->Left() + combo->Width());
}

TEST(FitToTexts, ASoundFormKeepsEveryCoordinate) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  NewLabel(&form, &form, "", "Диаметр D, мм", {8, 12, 0, 0});
  auto* edit = NewControl<TEdit>(&form, &form, "D", {150, 8, 81, 21});
  NewRadioGroup(&form, &form, "Side", "Размеры", {"Ниже линии контура", "Выше линии контура"}, {8, 40, 185, 56});
  FitToTexts(form);
  EXPECT_EQ(edit->Left(), 150);
  EXPECT_EQ(edit->Width(), 81);
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 200);
}

TEST(FitToTexts, ContainersGrowAroundWhatTheyHoldAndWhatStandsUnderThemMoves) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(150);
  auto* pages = NewControl<TPageControl>(&form, &form, "Pages", {4, 4, 190, 80});
  TTabSheet* page = NewTabSheet(&form, pages, "Page", "Днище");
  NewLabel(&form, page, "", "Радиус отбортовки r, мм", {8, 8, 100, 13});
  NewControl<TEdit>(&form, page, "R", {110, 4, 60, 21});
  TRadioGroup* items = NewRadioGroup(&form, &form, "Items", "Вид", {"Первый", "Второй", "Третий"}, {4, 88, 190, 20});
  // Buttons laid under the client area: a person would see no way to close the form.
  TButton* close = NewButton(&form, &form, "Close", "Закрыть", {4, 140, 75, 25}, mrCancel);

  FitToTexts(form);
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  EXPECT_GT(pages->Width(), 190);
  EXPECT_GE(items->Height(), 3 * 13);
  EXPECT_GE(close->Top(), items->Top() + items->Height());
  EXPECT_GE(form.ClientHeight(), close->Top() + close->Height());
}

bool Within(const TControl& outer, const TControl& inner) {
  const TRect o = outer.BoundsRect(), i = inner.BoundsRect();
  return o.Left <= i.Left && o.Top <= i.Top && o.Right >= i.Right && o.Bottom >= i.Bottom;
}

// Controls laid inside a group's frame as the frame's siblings, not its children: the frame and they
// are laid out as one.
TEST(FitToTexts, AFrameAndTheSiblingsInsideItMoveTogether) {
  TForm form(nullptr);
  form.SetClientWidth(310);
  form.SetClientHeight(140);
  auto* frame = NewControl<TGroupBox>(&form, &form, "Group", "Размеры", {8, 8, 200, 80});
  TLabel* cut = NewLabel(&form, &form, "", kLong, {16, 28, 60, 13});
  auto* edit = NewControl<TEdit>(&form, &form, "Value", {80, 24, 100, 21});
  auto* low = NewControl<TEdit>(&form, &form, "Low", {80, 56, 100, 21});
  TButton* beside = NewButton(&form, &form, "Apply", "Применить", {220, 8, 80, 25}, mrNone);
  TButton* under = NewButton(&form, &form, "Ok", "ОК", {8, 100, 75, 25}, mrOk);

  FitToTexts(form);
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  EXPECT_EQ(edit->Left(), cut->Left() + cut->Width() + 4);  // pushed by its neighbour inside, no further
  EXPECT_EQ(low->Left(), edit->Left());
  for (const TControl* c : {static_cast<const TControl*>(cut), static_cast<const TControl*>(edit),
                            static_cast<const TControl*>(low)})
    EXPECT_TRUE(Within(*frame, *c)) << c->Name();
  EXPECT_EQ(frame->Left(), 8);
  EXPECT_EQ(frame->Left() + frame->Width(), edit->Left() + edit->Width() + 8);
  EXPECT_GE(beside->Left(), frame->Left() + frame->Width() + 4);  // the widened frame pushes it
  EXPECT_EQ(under->Left(), 8);
  EXPECT_EQ(under->Top(), 100);
  EXPECT_GE(form.ClientWidth(), beside->Left() + beside->Width());
}

// A bevel drawn around a column of fields and a picture box with fields laid over it (a preview
// showing each value in its place) frame them as a group box does: a field overlapping the frame's
// edge is not pushed out of it, and a grown one widens the frame, which pushes what stands beside it.
TEST(FitToTexts, BevelsAndPictureBoxesFrameTheControlsLaidOverThem) {
  const auto bevel = [](TForm& form) -> TControl* { return NewControl<TBevel>(&form, &form, "Frame", {8, 8, 200, 80}); };
  const auto picture = [](TForm& form) -> TControl* { return NewControl<TPaintBox>(&form, &form, "Frame", {8, 8, 200, 80}); };
  for (const auto& make : {std::function<TControl*(TForm&)>(bevel), std::function<TControl*(TForm&)>(picture)}) {
    TForm form(nullptr);
    form.SetClientWidth(310);
    form.SetClientHeight(140);
    TControl* frame = make(form);
    TLabel* cut = NewLabel(&form, &form, "", kLong, {16, 16, 60, 13});
    auto* edit = NewControl<TEdit>(&form, &form, "Value", {80, 12, 100, 21});
    auto* low = NewControl<TEdit>(&form, &form, "Low", {16, 50, 100, 21});
    TButton* beside = NewButton(&form, &form, "Apply", "Применить", {220, 8, 80, 25}, mrNone);
    FitToTexts(form);
    const std::string kind = frame->ClassName();
    EXPECT_TRUE(LayoutFaults(form).empty()) << kind << ::testing::PrintToString(LayoutFaults(form));
    EXPECT_EQ(low->Left(), 16) << kind << ": a field starting inside the frame stays where it was put";
    EXPECT_EQ(edit->Left(), cut->Left() + cut->Width() + 4) << kind;
    for (const TControl* c : {static_cast<const TControl*>(cut), static_cast<const TControl*>(edit),
                              static_cast<const TControl*>(low)})
      EXPECT_TRUE(Within(*frame, *c)) << kind << " " << c->Name();
    EXPECT_GE(beside->Left(), frame->Left() + frame->Width() + 4) << kind;
  }
}

TEST(FitToTexts, AFrameWidenedForItsCaptionLeavesTheControlsInsideItInPlace) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(100);
  auto* frame = NewControl<TGroupBox>(&form, &form, "Group", kLong, {8, 8, 100, 60});
  auto* inside = NewControl<TEdit>(&form, &form, "Inside", {16, 28, 60, 21});
  auto* beside = NewControl<TEdit>(&form, &form, "Beside", {112, 28, 60, 21});
  FitToTexts(form);
  EXPECT_GT(frame->Width(), 100);
  EXPECT_EQ(inside->Left(), 16);
  EXPECT_EQ(inside->Top(), 28);
  EXPECT_EQ(beside->Left(), frame->Left() + frame->Width() + 4);
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
}

// A dialog of a long run is built and shown once per element: the second and later ones take the
// layout the first was given, and a text changed since is laid out anew.
struct RunDialog {
  explicit RunDialog(const std::string& caption) : form(nullptr) {
    form.SetClientWidth(240);
    form.SetClientHeight(150);
    group = NewControl<TGroupBox>(&form, &form, "Group", {8, 8, 220, 80});
    group->SetCaption("Размеры");
    label = NewLabel(&form, group, "", caption.c_str(), {8, 20, 90, 13});
    edit = NewControl<TEdit>(&form, group, "Value", {100, 16, 100, 21});
    ok = NewButton(&form, &form, "Ok", "ОК", {8, 110, 75, 25}, mrOk);
  }
  std::vector<TRect> Bounds() const {
    std::vector<TRect> all;
    for (const TControl* c : std::initializer_list<const TControl*>{&form, group, label, edit, ok})
      all.push_back(c->BoundsRect());
    return all;
  }
  TForm form;
  TGroupBox* group;
  TLabel* label;
  TEdit* edit;
  TButton* ok;
};

bool SameBounds(const std::vector<TRect>& a, const std::vector<TRect>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Left != b[i].Left || a[i].Top != b[i].Top || a[i].Right != b[i].Right || a[i].Bottom != b[i].Bottom)
      return false;
  return true;
}

TEST(FitToTexts, AFormBuiltAgainTakesTheLayoutOfTheFirstAndAChangedTextIsLaidOutAnew) {
  RunDialog first(kLong);
  FitToTexts(first.form);
  ASSERT_TRUE(LayoutFaults(first.form).empty()) << ::testing::PrintToString(LayoutFaults(first.form));
  for (int shown = 0; shown < 3; ++shown) {
    RunDialog again(kLong);
    FitToTexts(again.form);
    EXPECT_TRUE(SameBounds(again.Bounds(), first.Bounds())) << shown;
    FitToTexts(again.form);  // shown a second time as it stands
    EXPECT_TRUE(SameBounds(again.Bounds(), first.Bounds())) << shown;
  }
  const std::string longer = std::string(kLong) + ", наибольшее";
  RunDialog changed(longer);
  FitToTexts(changed.form);
  EXPECT_EQ(changed.label->Width(), MeasuredTextWidth(changed.label->Font(), longer));
  EXPECT_GT(changed.edit->Left(), first.edit->Left());
  EXPECT_TRUE(LayoutFaults(changed.form).empty()) << ::testing::PrintToString(LayoutFaults(changed.form));
  RunDialog fits("Шаг");
  FitToTexts(fits.form);
  EXPECT_EQ(fits.edit->Left(), 100);  // a text that fits moves nothing
}

TEST(GridColumns, ColumnsPastTheEdgeNeedAHorizontalScrollBar) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* grid = NewControl<TStringGrid>(&form, &form, "Grid", {8, 8, 200, 120});
  grid->SetColCount(3);
  grid->SetColWidth(0, 60);
  grid->SetColWidth(1, 60);
  grid->SetColWidth(2, 70);
  EXPECT_FALSE(grid->HorizontalScrollBarShown());
  grid->SetColWidth(2, 90);  // ten pixels past the edge
  EXPECT_TRUE(grid->HorizontalScrollBarShown());
  EXPECT_TRUE(LayoutFaults(form).empty());
  grid->SetScrollBars(ssVertical);
  const auto faults = LayoutFaults(form);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("columns need 213 px, has 200"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace ui::testing
