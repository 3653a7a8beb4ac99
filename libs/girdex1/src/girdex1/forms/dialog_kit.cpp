/*
 * Lays out the common button row of the dialogs and converts between numbers and the text of edit
 * boxes.
 */
#include "girdex1/forms/dialog_kit.h"

#include "girdex1/module/resource_ids.h"
#include "platform/numtext.h"

namespace girdex1::kit {

// With left at 8 the buttons start at 8, 91 and 174, each 75 wide with a gap of 8.
void OkCancelHelp(ui::TWinControl* owner, int left, int top) {
  constexpr int kWidth = 75, kHeight = 25, kGap = 8;
  Button(owner, owner, ids::kIdOk, "ОК", {left, top, kWidth, kHeight})->SetDefault(true);
  Button(owner, owner, ids::kIdCancel, "Отмена", {left + kWidth + kGap, top, kWidth, kHeight});
  Button(owner, owner, ids::kIdHelp, "Справка", {left + 2 * (kWidth + kGap), top, kWidth, kHeight});
}

std::string TrimNumber(const char* format, double value) {
  std::string text = platform::Format(format, value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  // Reached only when there is a point, so "100" keeps its zeros. "12.500000" becomes "12.5" and
  // "100.000000" becomes "100".
  std::size_t end = text.find_last_not_of('0');
  if (end == point) --end;  // only zeros after the point: the point goes too
  text.erase(end + 1);
  return text;
}

double EditNumber(const ui::TEdit& edit) {
  double value = 0;
  platform::ParseLeadingDouble(edit.Text(), value);
  return value;
}

int EditWhole(const ui::TEdit& edit) { return platform::ParseLeadingInt(edit.Text()); }

}  // namespace girdex1::kit
