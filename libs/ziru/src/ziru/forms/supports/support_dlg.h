#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "ziru/forms/dlg.h"
#include "ziru/forms/heads/head_dlg.h"
#include "validedit/validedit.h"

namespace ziru {

// The base of the support dialogs: beside each form's own controls, the specification and axis
// checks, the base-point radios and the hatch group, which every support form has under the same
// names, each where its layout puts them.
class TSupportDlg : public TBaseDlg {
 public:
  TSupportDlg(ui::TComponent* owner, CElement& element) : TBaseDlg(owner, &element), supportElement_(element) {}

  ui::TCheckBox* spcCheck = nullptr;
  ui::TCheckBox* axisCheck = nullptr;
  ui::TGroupBox* pointGroup = nullptr;
  ui::TRadioButton* point1Radio = nullptr;
  ui::TRadioButton* point2Radio = nullptr;
  ui::TGroupBox* hatchGroup = nullptr;
  ui::TLabel* angleLabel = nullptr;
  valvia::TValidEdit* angleEdit = nullptr;
  ui::TLabel* stepLabel = nullptr;
  valvia::TValidEdit* stepEdit = nullptr;

 protected:
  // Two table values closer than this are the same choice.
  static constexpr double kChoiceSame = 0.0001;

  void NewSpcCheck(ui::TPlace place);
  void NewAxisCheck(ui::TPlace place);
  // The radios sit at `top` in the group, `width` wide, the second from `secondLeft`.
  void NewPointGroup(ui::TPlace place, int top, int width, int secondLeft);
  // The angle's label at `top` in the group and the step's a row below; the step from `stepMin`.
  void NewHatchGroup(ui::TPlace place, int top, double stepMin);
  // Shows the element's axis and specification flags, the hatch and the base point.
  void ShowCommon(double hatchAngle, double hatchStep);
  // A table combo's change: unless the form is being filled or the number chosen lies within the
  // tolerance of `current`, hands it to `take` and answers the record as it was before (for the
  // lookup that follows); nothing otherwise.
  template <typename Record, typename Take>
  std::optional<Record> Choose(const ui::TComboBox* combo, const Record& record, double current, Take take) {
    if (updating) return std::nullopt;
    const double value = ComboNumber(combo);
    if (std::fabs(value - current) <= kChoiceSame) return std::nullopt;
    const Record before = record;
    take(static_cast<float>(value));
    return before;
  }

  // The saddle forms' view choice: the main view, the left view with its section check, the hole
  // layout. Show selects the element's view; Bind makes each click set its view through `setView`,
  // `beforeLayout` running first for the hole layout.
  struct SectionViews {
    ui::TRadioButton* main;
    ui::TRadioButton* left;
    ui::TCheckBox* section;
    ui::TRadioButton* layout;
  };
  void ShowSectionViews(const SectionViews& v);
  void BindSectionViews(const SectionViews& v, std::function<void(int)> setView, std::function<void()> beforeLayout);
  // The shared handlers: the axis and specification checks, the base-point radios, OK taking into
  // the record the hatch values that are valid (no message), help by the topic `helpTopic` answers.
  template <typename Record>
  void BindCommon(Record& record, std::function<int()> helpTopic) {
    BindChecksAndHelp(std::move(helpTopic));
    pButtonOk->OnClick = [this, &record](ui::TObject*) {
      if (angleEdit->IsValid(false)) record.hatchAngle = static_cast<float>(angleEdit->GetValue());
      if (stepEdit->IsValid(false)) record.hatchStep = static_cast<float>(stepEdit->GetValue());
    };
  }

 private:
  void BindChecksAndHelp(std::function<int()> helpTopic);

  CElement& supportElement_;
};

}  // namespace ziru
