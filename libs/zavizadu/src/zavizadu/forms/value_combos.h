#pragma once

#include <cstdint>
#include <string>

#include "appbase/forms/dlg_base.h"
#include "appbase/forms/number_combo.h"

// The numeric combo boxes of the cover and bar pages: what a typed or chosen value sets going.
namespace zavizadu {

// What a bar value box needs of its page.
class IArmValuePage {
 public:
  virtual ~IArmValuePage() = default;
  // The page's controls into its bar record.
  virtual void ReadBack() = 0;
  // The binding-bar step changed: the pages it drives are filled again.
  virtual void OnLinkedStepChanged() = 0;
};

// A cover: typing marks the preview changed; a chosen value reaches the formwork page.
class CCoverComboBox : public appbase::CNumberComboBox {
 public:
  explicit CCoverComboBox(ui::TComponent* owner);
  void OnEditChange() override;

  // 1 for the page's first box, 0 for its second.
  std::uint8_t index = 0;
};

// A step or an outlet of a bar page, with its save-value button when the page has one.
class CArmValueComboBox : public appbase::CNumberComboBox {
 public:
  static constexpr int kIconPending = 8054;
  static constexpr int kIconSaved = 8055;

  explicit CArmValueComboBox(ui::TComponent* owner);
  void OnEditChange() override;
  void CommitValue(bool fromList);
  // The save-value button disabled and nothing waiting (a pick, or the page's save handler).
  void ClearPending();

  IArmValuePage* page = nullptr;
  appbase::CDlgBase* buttonDialog = nullptr;
  int saveButton = 0;  // 0: none
  std::int32_t iconFlag = 0;
  std::string typedText;
  std::uint8_t pending = 0;
  std::uint8_t linked = 0;
  std::uint8_t spare = 0;
};

}  // namespace zavizadu
