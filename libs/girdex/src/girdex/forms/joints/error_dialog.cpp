// Dialog 1002, the error list of a joint.
#include "girdex/forms/joints/error_dialog.h"

#include <algorithm>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex/joints/base/joint_errors.h"
#include "ui/message_map.h"
#include "ui/text_metrics.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Shows the findings of a joint's check in a list and reports whether the user chose to go on
// despite them. Both entry points go through RunErrorDialog, which lends the dialog a copy of the
// lines and a result byte by reference. CmReturn answers through these two, and the runner turns
// them into its return value and into clearing the JointErrors.
constexpr int kDlgErrors = 1002;
constexpr int kIdErrorList = 2008;
constexpr int kIdReturn = 2009;
constexpr int kExtentAllowance = 2;

// The result stays 0 unless CmReturn runs, so closing with OK or by cancelling both give false.
bool RunErrorDialog(ui::owl::TWindow* parent, JointErrors& errors, bool allowReturn) {
  // An empty list closes at once as cancelled.
  if (errors.Empty()) return false;
  std::vector<std::string> lines = errors.Lines();
  std::uint8_t result = 0;
  TErrorDialog dialog(parent, lines, result, allowReturn);
  dialog.Execute();
  // The dialog holds a copy of the lines, so its clearing of them must be carried over to the real
  // error list here.
  if (lines.empty()) errors.Clear();
  return result != 0;
}

}  // namespace

// The dialog keeps references to errors and result, so both must outlive it. A parent means that
// it was opened over a joint dialog.
TErrorDialog::TErrorDialog(ui::owl::TWindow* parent, std::vector<std::string>& errors, std::uint8_t& result,
                           bool allowReturn)
    : LBaseDialog(parent, kDlgErrors),
      errors_(errors),
      result_(result),
      allowReturn_(allowReturn),
      insideDialog_(parent != nullptr) {
  SetCaption("Ввод узла");
  SetClientWidth(460);
  SetClientHeight(250);
  kit::Label(this, this,
             "В результате проверки условий возможности формирования узла найдены следующие ошибки :",
             {8, 8, 444, 32})
      ->SetAlignment(ui::taCenter);
  list_ = kit::IdControl<ui::TListBox>(this, this, kIdErrorList, nullptr, {8, 44, 444, 164});
  kit::Button(this, this, 1, "ОК", {8, 216, 90, 25})->SetDefault(true);
  returnButton_ = kit::Button(this, this, kIdReturn, "Вернуть узел", {106, 216, 110, 25});
}

void TErrorDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  int widest = 0;
  // Widths are measured in the list's own font. A widest line of 500 in a list 440 wide sets an
  // extent of 502.
  for (const std::string& e : errors_) {
    list_->Items().Add(e);
    widest = std::max(widest, ui::MeasuredTextWidth(list_->Font(), e));
  }
  // A finding wider than the list scrolls into view: the list's horizontal extent takes it.
  if (widest > list_->ClientWidth()) list_->SetHorizontalExtent(widest + kExtentAllowance);
  returnButton_->SetEnabled(allowReturn_);
  if (insideDialog_) returnButton_->SetCaption(girdex::Text(ids::kStrIgnoreErrors));
  ConvertLangSource();
}

void TErrorDialog::CmReturn() {
  result_ = 1;
  if (insideDialog_) {
    errors_.clear();
    // The message is posted, not sent, so the joint dialog handles it from its queue and this
    // handler can first go on to close the error list.
    if (auto* joint = dynamic_cast<ui::owl::TDialog*>(ParentWindow())) joint->PostMessage(kMsgAcceptJoint, 1);
  }
  Destroy(IDOK_CODE);
}

void TErrorDialog::ConnectTable() {
  static const ui::TMessageMap<TErrorDialog> table = {
      {kIdReturn, ui::TNotify::Clicked, &TErrorDialog::CmReturn},
  };
  table.Connect(*this);
}

// Without a parent the button keeps its first caption, and pressing it leaves the error list
// uncleared.
bool ShowErrors(JointErrors& errors, bool allowReturn) { return RunErrorDialog(nullptr, errors, allowReturn); }

bool ShowErrorsInDialog(ui::owl::TWindow* parent, JointErrors& errors) { return RunErrorDialog(parent, errors, true); }

}  // namespace girdex
