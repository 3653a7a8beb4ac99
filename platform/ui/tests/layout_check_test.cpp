// Texts that size their controls, and the layout check every library's forms are held to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/fit_texts.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/layout_check.h"
#include "ui/mfc/dialog.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/text_metrics.h"
#include "ui/types.h"

namespace ui::testing {
namespace {

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::ranges::any_of(faults, [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

TEST(TextMetrics, WidthGrowsWithTheTextAndTakesTheWidestLine) {
  const TFont font;
  const int one = MeasuredTextWidth(font, "Шаг, мм");
  EXPECT_GT(one, 20);
  EXPECT_GT(MeasuredTextWidth(font, "Количество шагов"), one);
  EXPECT_EQ(MeasuredTextWidth(font, ""), 0);
  EXPECT_EQ(MeasuredTextWidth(font, "Шаг, мм\nШаг"), one);
  TFont big;
  big.SetHeight(-22);
  EXPECT_GT(MeasuredTextWidth(big, "Шаг, мм"), one * 3 / 2);
}

TEST(FormKit, TextsWithoutAWidthAreAsWideAsTheirCaption) {
  TForm form(nullptr);
  TLabel* label = NewLabel(&form, &form, "Label", "Количество шагов", {8, 8, 0, 0});
  const int text = MeasuredTextWidth(label->Font(), "Количество шагов");
  EXPECT_EQ(label->Width(), text);
  EXPECT_EQ(label->Height(), 13);
  // The label keeps following its caption; one given a width keeps it.
  label->SetCaption("Шаг");
  EXPECT_EQ(label->Width(), MeasuredTextWidth(label->Font(), "Шаг"));
  TLabel* fixed = NewLabel(&form, &form, "Fixed", "Количество шагов", {8, 30, 50, 13});
  fixed->SetCaption("Очень длинная подпись");
  EXPECT_EQ(fixed->Width(), 50);

  TCheckBox* box = NewCheckBox(&form, &form, "Box", "Сектор конуса", {8, 50, 0, 0});
  TRadioButton* radio = NewRadioButton(&form, &form, "Radio", "по высотам Н и h", {8, 70, 0, 0});
  EXPECT_EQ(box->Width(), kCheckMarkRoom + MeasuredTextWidth(box->Font(), "Сектор конуса"));
  EXPECT_EQ(radio->Width(), kCheckMarkRoom + MeasuredTextWidth(radio->Font(), "по высотам Н и h"));
  EXPECT_EQ(box->Height(), 17);
  EXPECT_EQ(NewRadioButton(&form, &form, "Wide", "А", {8, 90, 120, 20})->Width(), 120);
}

TEST(LayoutCheck, FindsCoveringSiblingsCutTextsAndControlsOutsideTheirParent) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* pages = NewControl<TPageControl>(&form, &form, "Pages", {4, 4, 300, 200});
  TTabSheet* one = NewTabSheet(&form, pages, "One", "Геометрия");
  TTabSheet* two = NewTabSheet(&form, pages, "Two", "Параметры");
  NewLabel(&form, one, "Steps", "Количество шагов", {8, 16, 0, 0});
  NewControl<TEdit>(&form, one, "StepEdit", {60, 12, 81, 21});
  NewControl<TCheckBox>(&form, two, "Cut", "Образмеривать кривые", {8, 8, 60, 17});
  NewControl<TGroupBox>(&form, two, "Sizes", "Размеры", {8, 150, 185, 60});
  NewButton(&form, &form, "Ok", "ОК", {8, 210, 75, 25}, mrOk);
  const auto faults = LayoutFaults(form);
  EXPECT_TRUE(Mentions(faults, "TEdit StepEdit covers TLabel Steps")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(Mentions(faults, "TCheckBox Cut: text \"Образмеривать кривые\""));
  EXPECT_TRUE(Mentions(faults, "TGroupBox Sizes reaches outside TTabSheet Two"));
  // Pages share their place: no page covers another.
  EXPECT_FALSE(Mentions(faults, "covers TTabSheet"));
  EXPECT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
}

TEST(LayoutCheck, ASoundFormHasNoFaultsAndHiddenControlsDoNotCount) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  NewLabel(&form, &form, "", "Диаметр D, мм", {8, 12, 0, 0});
  NewControl<TEdit>(&form, &form, "D", {150, 8, 81, 21});
  TRadioGroup* group = NewRadioGroup(&form, &form, "Side", "Размеры", {"Ниже линии контура", "Выше линии контура"},
                                     {8, 40, 185, 56});
  auto* hidden = NewControl<TEdit>(&form, &form, "Hidden", {8, 40, 81, 21});
  hidden->SetVisible(false);
  NewButton(&form, &form, "Ok", "ОК", {8, 110, 75, 25}, mrOk);
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  group->SetWidth(90);
  EXPECT_TRUE(Mentions(LayoutFaults(form), "item \"Ниже линии контура\""));
  group->SetBounds(8, 40, 185, 36);  // two rows of items in 19 pixels print over each other
  EXPECT_TRUE(Mentions(LayoutFaults(form), "2 rows of items need 26 px"));
}

TEST(LayoutCheck, ControlsParkedOutOfSightAreNoFaultsButAFormTooSmallOrAGroupHidingOneIs) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  NewControl<TEdit>(&form, &form, "Away", {-1000, 8, 96, 21});                  // moved off the form
  auto* sliver = NewControl<TRadioButton>(&form, &form, "Sliver", "Вид слева", {8, 8, 1, 17});  // a pixel wide
  auto* group = NewControl<TGroupBox>(&form, &form, "Views", "Вид", {8, 40, 150, 56});
  NewControl<TRadioButton>(&form, group, "Top", "Вид сверху", {10, 16, 100, 17});
  // A second OK at the first one's very place, which checks before closing.
  NewButton(&form, &form, "Ok", "OK", {8, 160, 75, 25}, mrOk);
  NewButton(&form, &form, "Ok2", "OK", {8, 160, 75, 25});
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  // Laid out from its texts, the form keeps them out of sight.
  FitToTexts(form);
  EXPECT_EQ(sliver->Width(), 1);
  EXPECT_EQ(group->Height(), 56);
  // A button under the client area is a form too small: nobody could press it.
  NewButton(&form, &form, "Close", "Закрыть", {100, 210, 75, 25}, mrCancel);
  EXPECT_TRUE(Mentions(LayoutFaults(form), "TButton Close is hidden by"));
  // A group shows its controls inside itself alone: one across its edge is cut, one below it unseen.
  NewControl<TRadioButton>(&form, group, "Left", "Вид слева", {10, 52, 100, 17});
  NewControl<TRadioButton>(&form, group, "Back", "Вид сзади", {10, 70, 100, 17});
  const auto faults = LayoutFaults(form);
  EXPECT_TRUE(Mentions(faults, "TRadioButton Left reaches outside TGroupBox Views")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(Mentions(faults, "TRadioButton Back is hidden by TGroupBox Views"));
}

TEST(LayoutCheck, AGroupBoxFramesTheSiblingsInsideItButNotOnesCrossingItsEdge) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  NewControl<TGroupBox>(&form, &form, "Frame", "Параметры", {8, 8, 200, 100});
  NewControl<TEdit>(&form, &form, "Inside", {20, 30, 96, 21});
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  NewControl<TEdit>(&form, &form, "Across", {150, 60, 96, 21});
  EXPECT_TRUE(Mentions(LayoutFaults(form), "TEdit Across covers TGroupBox Frame"));
}

TEST(LayoutCheck, AControlInAGroupsCaptionBandPrintsOverTheCaption) {
  // The caption stands over the frame's top line: a control of the group, or a sibling it frames,
  // reaching into that band is drawn over them; one under it is not, nor is a group without a caption.
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(200);
  auto* bases = NewControl<TGroupBox>(&form, &form, "Bases", "Привязка ", {8, 8, 148, 40});
  NewControl<TRadioButton>(&form, bases, "Low", "Точка 1", {8, 16, 64, 17});
  NewControl<TGroupBox>(&form, &form, "Frame", "Параметры штриховки ", {160, 8, 200, 100});
  NewControl<TEdit>(&form, &form, "Inside", {180, 30, 96, 21});
  auto* plain = NewControl<TGroupBox>(&form, &form, "Plain", "", {8, 120, 148, 40});
  NewControl<TRadioButton>(&form, plain, "Uncaptioned", "Точка 2", {8, 8, 64, 17});
  EXPECT_TRUE(LayoutFaults(form).empty()) << ::testing::PrintToString(LayoutFaults(form));
  NewControl<TRadioButton>(&form, bases, "High", "Точка 2", {76, 4, 64, 17});
  NewControl<TLabel>(&form, &form, "Label", "Труба по ГОСТ", {170, 12, 100, 13});
  const auto faults = LayoutFaults(form);
  EXPECT_TRUE(Mentions(faults, "TRadioButton High lies over the caption of TGroupBox Bases"));
  EXPECT_TRUE(Mentions(faults, "TLabel Label lies over the caption of TGroupBox Frame"));
  EXPECT_FALSE(Mentions(faults, "Low lies")) << ::testing::PrintToString(faults);
  EXPECT_FALSE(Mentions(faults, "Inside lies")) << ::testing::PrintToString(faults);
}

// A dialog as its template lays it out: a preview picture with a field laid over it, a drop-down list
// whose rectangle reaches down over the button row (the opened list's extent), and push-like boxes
// showing icons whose captions are only their names.
mfc::DialogTemplate SymbolTemplate() {
  using mfc::Kind;
  return {9400,
          "Символ",
          300,
          150,
          {{1001, Kind::Picture, Rect(10, 10, 150, 100), "", 0},
           {1002, Kind::Edit, Rect(30, 40, 110, 64), "", 0},
           {1003, Kind::ComboDropList, Rect(160, 70, 290, 230), "", 0},
           {1004, Kind::CheckBox, Rect(160, 10, 190, 40), "Показывать наименование помещения", mfc::kPushLike},
           {1005, Kind::CheckBox, Rect(195, 10, 225, 40), "Показывать площадь", mfc::kPushLike},
           {mfc::IDOK, Kind::Button, Rect(100, 115, 190, 140), "OK", 0},
           {mfc::IDCANCEL, Kind::Button, Rect(200, 115, 290, 140), "Отмена", 0}}};
}

TEST(LayoutCheck, ATemplateDialogIsCheckedAsItIsDrawn) {
  mfc::CDialog dialog(SymbolTemplate());
  dialog.SetButtonIcon(1004, 2001);
  dialog.SetButtonIcon(1005, 2002);
  auto* list = dialog.Item<TComboBox>(1003);
  EXPECT_EQ(list->Height(), TComboBox::kMaxClosedHeight) << "closed, the list shows its edit part only";
  FitToTexts(dialog);
  EXPECT_TRUE(LayoutFaults(dialog).empty()) << ::testing::PrintToString(LayoutFaults(dialog));
  EXPECT_EQ(dialog.ClientWidth(), 300);
  EXPECT_EQ(dialog.ClientHeight(), 150);
  EXPECT_EQ(dialog.GetDlgItem(1002)->Left(), 30) << "a field over the picture stays in its place";
  EXPECT_EQ(dialog.GetDlgItem(mfc::IDCANCEL)->Top(), 115);

  // A field crossing the picture's edge covers it; a box without its icon shows its caption, cut.
  dialog.GetDlgItem(1002)->SetLeft(100);
  mfc::CDialog plain(SymbolTemplate());
  plain.GetDlgItem(1002)->SetLeft(100);
  const auto faults = LayoutFaults(dialog);
  EXPECT_TRUE(Mentions(faults, "TEdit \"\" covers TPaintBox")) << ::testing::PrintToString(faults);
  EXPECT_FALSE(Mentions(faults, "Показывать"));
  EXPECT_TRUE(Mentions(LayoutFaults(plain), "text \"Показывать площадь\""));

  // Far past its template a dialog is misdrawn, a little past it is texts fitted.
  dialog.SetClientWidth(330);
  EXPECT_FALSE(Mentions(LayoutFaults(dialog), "px wide"));
  dialog.SetClientWidth(400);
  dialog.SetClientHeight(200);
  EXPECT_TRUE(Mentions(LayoutFaults(dialog), "is 400 px wide, its template 300"));
  EXPECT_TRUE(Mentions(LayoutFaults(dialog), "is 200 px high, its template 150"));
}

}  // namespace
}  // namespace ui::testing
