#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "girdex/forms/joints/joint_dialog.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/combobox.h"
#include "ui/form_kit.h"
#include "ui/owl/controls.h"

namespace girdex {

class BaseUnit;

// What the tabbed unit dialogs (butt 1005, spider 1006, shoe 1014, gusset 1018) share over their
// work copy of the joint: pages of controls behind tabs (a page is left only when its edits are
// valid), the button row, "Применить" building the work copy in the drawing, and "Создать"
// accepting it.
class UnitDialog : public JointDialog {
 public:
  UnitDialog(ui::owl::TWindow* parent, int resourceId, BaseUnit& unit, const char* caption, int clientHeight,
             std::size_t pages);
  void CmOk() override;
  void Apply();

 protected:
  virtual bool PageValid(int page, bool report) = 0;
  // After the page's controls are shown.
  virtual void PageShown(int /*page*/) {}
  // True: an Apply with nothing pending neither renews the leader nor checks the page.
  virtual bool ApplyOnlyWhenPending() const { return false; }
  // After the work copy is built in the drawing.
  virtual void AfterApply() {}
  // Whether "Создать" may go on to the joint's checks once any pending Apply is done.
  virtual bool ReadyToCreate() { return lastValid_ && PageValid(page_, true); }

  void Changed() final;
  void ShowPage(int page);
  void AddTab(const std::string& text, int page);
  // "Создать", "Применить" (`applyId`), "Отмена", "Масштаб" and "Справка" in a row at `top`.
  void AddButtons(int top, int applyId);
  // A change the dialog was opened with (a profile edited, an Apply pending) enables "Применить".
  bool OpenedPending() const;
  // The end of a set-up: "Применить" as `pending` says, handlers live, the texts converted.
  void EndSetup(bool pending);

  // Controls made onto a page.
  ui::TLabel* PageLabel(int page, const char* text, ui::TPlace place, int id = -1);
  template <class C>
  C* OnPage(int page, C* control) {
    pages_[static_cast<std::size_t>(page)].push_back(control);
    return control;
  }
  ui::TComboBox* PageList(int page, int id, ui::TPlace place);
  // The steel grades' names as the list's items.
  static void FillSteelGrades(ui::TComboBox& list);
  // The edit takes real numbers from `low` to `high`.
  static ui::owl::TEdit* Ranged(ui::owl::TEdit* edit, double low, double high);

  BaseUnit& work_;
  bool leaderStale_ = false;
  // Whether the last Apply found its page valid.
  bool lastValid_ = true;
  int page_ = 0;
  std::vector<std::vector<ui::TControl*>> pages_;
  std::vector<int> pageOfTab_;
  ui::owl::TTabControl* tabs_;
  ui::TButton* apply_ = nullptr;
};

// A text field of a record: cleared, then the text in Windows-1251, cut to fit.
template <std::size_t N>
void PutRecordText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  platform::PutFixedCp1251(field, N, text);
}

// The number printed with the format ("%g": 12.5, 100).
std::string ShownNumber(const char* format, double v);

}  // namespace girdex
