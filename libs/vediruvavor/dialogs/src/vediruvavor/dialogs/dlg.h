#pragma once

#include <cstdint>
#include <string>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbox.h"
#include "ui/checklistbox.h"
#include "ui/color_dialog.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/scrollbar.h"
#include "ui/speedbutton.h"
#include "ui/splitter.h"
#include "ui/strings.h"
#include "ui/treeview.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace vent::dialogs {

inline constexpr const char* kHelpFile = "Vediruvavor.hlp";
inline constexpr int kOutOfRangeText = 556;  // "Значение выходит за границы диапазона:"

// The base of every dialog of the library: it holds the host's task access off while it exists,
// names the help file, handles Enter, Esc and F1, filters numeric keys, checks ranges with one
// message and repeats its modal run until the data are valid. Derived forms lay out pButtonOk,
// pButtonCancel and pButtonHelp.
class TDlg : public ui::TForm {
 public:
  explicit TDlg(ui::TComponent* owner);
  ~TDlg() override;

  virtual void ShowHelp();
  virtual void SetHelpTopic(std::uint32_t topic);
  virtual void LoadControls() {}
  virtual void StoreControls() {}
  // Shows the form until it closes with OK on valid data (true) or with anything else (false).
  virtual bool Execute();

  void HandleKey(ui::WORD key);
  // Filters one typed character of a numeric edit holding `text`; a dropped character becomes 0.
  void FilterNumKey(int maxLength, ui::TChar& key, bool minusAllowed, bool pointAllowed, const std::string& text);
  static void SortComboByNumber(ui::TComboBox& combo);
  // Selects the item equal to `text` (item 0 when none is); `text` becomes the selected item's.
  static int SelectCombo(ui::TComboBox& combo, std::string& text);
  static int SelectComboText(ui::TComboBox& combo, const char* text);
  static int AddComboItem(ui::TComboBox& combo, const std::string& text);
  bool CheckRange(ui::TWinControl* control, double min, double max, double value);
  bool CheckIntRange(ui::TWinControl* control, int min, int max);
  void ReadNumber(const ui::TControl& control);
  void ExchangeNumber(ui::TControl& control, double& variable, bool accept);
  void ExchangeInt(ui::TControl& control, std::int32_t& variable, bool accept);
  void ExchangeFloat(ui::TControl& control, float& variable, bool accept);
  void LockDialog(ui::TComponent* form, bool editable);
  static void EnableControls(ui::TComponent* component, bool enable);

  ui::TButton* pButtonOk = nullptr;
  ui::TButton* pButtonCancel = nullptr;
  ui::TButton* pButtonHelp = nullptr;
  std::uint8_t bEditable = 1;
  double dEnterValue = 0;
  std::uint8_t bValid = 1;
  std::int16_t nSavedValid = -1;
  std::uint32_t nHelpTopic = 0;
  std::uint32_t nHelpCommand = 1;
  std::string szHelpFile;

 private:
  void Press(ui::TButton* button);
};

// Numbers read from edits as the dialogs read them: a text that is not a number is 0.
double TextToNumber(const std::string& text);
int TextToInt(const std::string& text);

}  // namespace vent::dialogs
