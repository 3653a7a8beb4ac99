#pragma once

#include <cstdint>

#include "zavizadu/forms/value_combos.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CDlgBaseLib;

// The cover of the bars: the protective layer (value 1) and the distance to the bar centre (value 2),
// bound to the caller's record and read back on demand; the mesh's variant adds an on/off value 3
// written at once.
class CDlgChProtect : public appbase::CDlgBase2 {
 public:
  static constexpr int kTemplateId = 9040;
  static constexpr int kFirst = 8051, kSecond = 8050, kFirstIcon = 8044, kSecondIcon = 8045;
  static constexpr int kFirstDefaultIcon = 8014, kSecondDefaultIcon = 8015;
  static constexpr int kStrLayer = 8031, kStrCentre = 8057;

  CDlgChProtect();
  ~CDlgChProtect() override;

  // Icons 0 keep the template's.
  void Create(CDlgBaseLib& parent, std::int32_t* values, int firstIcon, int secondIcon);
  void FillValues();
  int GetFirstValue() const;
  int GetSecondValue() const;
  // Null before Create.
  std::int32_t* ReadValues();
  void SetFirstValue(int n);
  void SetSecondValue(int n);
  void EnableValues(bool on);
  virtual int GetBotFlag() const { return 0; }
  bool CanClose(bool ok) override;
  void MouseMove(ui::TShiftState shift, int x, int y) override;

 protected:
  explicit CDlgChProtect(const ui::mfc::DialogTemplate& layout);
  void Bind(CDlgBaseLib& parent, std::int32_t* values);

  std::int32_t* values_ = nullptr;
  CCoverComboBox* first_ = nullptr;
  CCoverComboBox* second_ = nullptr;
};

class CDlgChProtect2 : public CDlgChProtect {
 public:
  static constexpr int kTemplateId = 9041;
  static constexpr int kBot = 8067;
  static constexpr int kBotOnIcon = 9042, kBotOffIcon = 8015;

  CDlgChProtect2();
  void Create(CDlgBaseLib& parent, std::int32_t* values);
  int GetBotFlag() const override;
  void OnBotClicked();

 protected:
  bool OnCommand(int id) override;
};

// The cover page that exists; null when none.
CDlgChProtect*& CurrentCoverPage();

}  // namespace zavizadu
