#pragma once

#include <cstdint>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex1/sarray.h"
#include "ui/owl/controls.h"
#include "ui/updating.h"

namespace girdex1 {

class Segment1;
class Segment2;
class Segment3;
class Segment4;

// The sprengel controls of dialogs 503 and 506: the count, the spacing, the span chosen and its length,
// showing one list of spans and its even-spacing bit.
struct SprengelControls {
  ui::owl::TEdit* count = nullptr;
  ui::TRadioButton* even = nullptr;
  ui::TRadioButton* manual = nullptr;
  ui::TControl* choiceLabel = nullptr;
  ui::TComboBox* choice = nullptr;
  ui::TControl* spanLabel = nullptr;
  ui::owl::TEdit* span = nullptr;
  ui::TUpdating writing;  // the dialog itself writes the boxes

  // Builds them from (left, top) down; returns the bottom.
  int Build(ui::owl::TDialog* dialog, int left, int top, bool idLabels);
  // Shows a list: its count, the numbers of its spans and the first span, and the spacing.
  void ShowList(const SArray<float>& list, bool evenBit);
  void ShowSpacing(const SArray<float>& list, bool evenBit);
  void FillChoice(const SArray<float>& list);
  int TypedCount() const;
  // `count` evenly spaced sprengels (their spans 0 until drawn), or the spans typed by hand (an
  // empty list first gets `count` of them); the list's spacing bit follows.
  void MakeEven(SArray<float>& list, std::uint16_t& flags, std::uint16_t bit, int count);
  void MakeManual(SArray<float>& list, std::uint16_t& flags, std::uint16_t bit, int count);
  // The chosen span into the span box, and the box back into the chosen span.
  void ShowChosenSpan(const SArray<float>& list);
  void TakeChosenSpan(SArray<float>& list);
};

// A horizontal's box: checked from its bit; disabled, with its bit cleared, where a neighbour draws
// that horizontal.
void ShowHorizontal(ui::TCheckBox& box, std::uint16_t& flags, std::uint16_t bit, bool free);
// A box's state into its bit.
void TakeCheck(const ui::TCheckBox& box, std::uint16_t& flags, std::uint16_t bit);

// Dialogs 503 and 506 (kinds E and D): the length, the upper horizontal and the sprengel boxes over
// the list shown.
class SprengelSegmentDialog : public LBaseDialog {
 public:
  void CountChanged();
  void EvenClicked();
  void ManualClicked();
  void ChoiceChanged();
  void SpanChanged();
  void UpperClicked();

 protected:
  SprengelSegmentDialog(ui::owl::TWindow* parent, int resourceId, std::uint16_t& flags, bool upperFree,
                        int height);
  // The list shown, its even-spacing bit, and the count of sprengels it is to get.
  virtual SArray<float>& Shown() = 0;
  virtual std::uint16_t ShownBit() const = 0;
  virtual int TypedForShown() const { return sprengels_.TypedCount(); }
  // A count typed into the box.
  virtual void NoteTyped(int) {}
  // The length typed, then the upper horizontal's box from the flags.
  void ShowLengthAndUpper(float length);

  std::uint16_t& flags_;
  bool upperFree_;
  ui::owl::TEdit* length_;
  ui::TCheckBox* upper_;
  SprengelControls sprengels_;
};

// Dialog 503, kind E: an X brace with two lists of sprengels, below and above the crossing, one shown
// at a time by its tab.
class Seg1Dialog : public SprengelSegmentDialog {
 public:
  Seg1Dialog(ui::owl::TWindow* parent, Segment1* segment, bool upperFree, bool lowerFree);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void LengthChanged();
  void MiddleClicked();
  void LowerClicked();

 protected:
  void ConnectTable() override;
  SArray<float>& Shown() override;
  std::uint16_t ShownBit() const override;
  int TypedForShown() const override { return typed_[tab_]; }
  void NoteTyped(int n) override { typed_[tab_] = n; }

 private:
  void TabChanging(bool& allow);
  void TabChanged();

  Segment1* segment_;
  bool lowerFree_;
  int tab_ = 0;
  int typed_[2] = {0, 0};
  ui::TCheckBox* middle_;
  ui::TCheckBox* lower_;
  ui::owl::TTabControl* tabs_;
};

// Dialogs 504 and 505 (kinds B and C): the length, both horizontals and a group of one check and one
// number.
class OneValueSegmentDialog : public LBaseDialog {
 public:
  void UpperClicked();
  void LowerClicked();

 protected:
  struct Group {
    int id;
    const char* caption;
    int checkId;
    const char* check;
    const char* label;
    int valueId;
  };
  OneValueSegmentDialog(ui::owl::TWindow* parent, int resourceId, std::uint16_t& flags, bool upperFree,
                        bool lowerFree, const Group& group);
  void ShowHorizontals();

  std::uint16_t& flags_;
  bool upperFree_, lowerFree_;
  ui::owl::TEdit* length_;
  ui::TCheckBox* upper_;
  ui::TCheckBox* lower_;
  ui::TCheckBox* check_;   // the group's check
  ui::owl::TEdit* value_;  // the group's number
};

// Dialog 504, kind B: one brace; the group's check puts the brace on the left, its number is the
// brace distance.
class Seg2Dialog : public OneValueSegmentDialog {
 public:
  Seg2Dialog(ui::owl::TWindow* parent, Segment2* segment, bool upperFree, bool lowerFree);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void LengthChanged();
  void DistanceChanged();
  void BraceLeftClicked();

 protected:
  void ConnectTable() override;

 private:
  Segment2* segment_;
};

// Dialog 505, kind C: a gusset from the top corners; the group's check takes it down to the lower
// horizontal, its number is the gusset height.
class Seg3Dialog : public OneValueSegmentDialog {
 public:
  Seg3Dialog(ui::owl::TWindow* parent, Segment3* segment, bool upperFree, bool lowerFree);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void LengthChanged();
  void HeightChanged();
  void ToLowerClicked();

 protected:
  void ConnectTable() override;

 private:
  // The full height of the segment at the scheme's leg angle.
  double FullHeight() const;
  void MakeHeightValidator();

  Segment3* segment_;
  bool ready_ = false;
  ui::TUpdating writing_;
};

// Dialog 506, kind D: a chevron brace with sprengels.
class Seg4Dialog : public SprengelSegmentDialog {
 public:
  Seg4Dialog(ui::owl::TWindow* parent, Segment4* segment, bool upperFree);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void LengthChanged();

 protected:
  void ConnectTable() override;
  SArray<float>& Shown() override;
  std::uint16_t ShownBit() const override;

 private:
  Segment4* segment_;
};

}  // namespace girdex1
