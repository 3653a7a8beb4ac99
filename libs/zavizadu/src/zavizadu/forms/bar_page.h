#pragma once

#include <string>

#include "zavizadu/forms/value_combos.h"
#include "zavizadu/base/arm_items.h"
#include "zavizadu/base/setup_records.h"
#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CAmbrasureParam;

// How a bar page is made (the template is the page's own, chosen when it is made).
struct ArmPageArgs {
  appbase::CDlgBase* parent = nullptr;
  bool standardTips = false;
  int x = 0, y = 0;
  CArmParam* record = nullptr;
  // A record never filled (diameter 0) takes the working-bar defaults, else the other-bar ones.
  bool working = true;
  int captionWord = 0;  // string id, 0: none
  // 1: step icon 9029 and outlet icon 8033; 0: 8013 and 8012.
  int iconSet = 1;
  bool noStepIcons = false;
};

// One group of bars of a reinforcement command: class, diameter, step and outlet, written straight into
// the caller's record; typed steps and outlets can be saved into the settings' lists.
class CDlgChSetArm : public appbase::CDlgBase2, public IArmValuePage {
 public:
  static constexpr int kTemplateId = 9043, kTemplateWithSave = 9044, kTemplatePickOnly = 9045;
  static constexpr int kGroup = 8026, kClass = 8022, kDiameter = 8023, kStep = 8024, kOutlet = 8025;
  static constexpr int kIconClass = 8054, kIconDiameter = 8055, kIconStep = 8027, kIconOutlet = 8028;
  static constexpr int kSaveStep = 8056, kSaveOutlet = 8057;
  static constexpr int kClassIcon = 8008, kDiameterIcon = 8009;
  static constexpr int kStepIcon1 = 9029, kOutletIcon1 = 8033, kStepIcon0 = 8013, kOutletIcon0 = 8012;
  static constexpr const char* kValueMin = "1";
  static constexpr const char* kValueMax = "20000";

  explicit CDlgChSetArm(int templateId = kTemplateId);
  ~CDlgChSetArm() override;

  virtual void CommitTypedValues();
  virtual void FillSteps(const CArmLists& lists, int step);
  virtual bool Create(const ArmPageArgs& args);
  void OnLinkedStepChanged() override {}
  void ReadBack() override { ReadBackRecord(); }

  // The four boxes into the record (a non-number reads 0); null before Create.
  CArmParam* ReadBackRecord();
  CArmParam* ReadClass();
  CArmParam* ReadDiameter();
  // The typed value clamped to the box's range; the record unchanged.
  int GetStep() const;
  int GetOutlet() const;
  void EnableCombos(bool on);
  // The value becomes the record's step (or outlet) and joins the sorted list; refilled when asked.
  void AddListValue(int value, bool isStep, bool refill);
  // A save-value button: the typed value selected, or added to its list.
  void OnSaveValue(int button);
  // The class box's choice: the class's diameters, the current one kept when the class has it.
  void OnClassChanged();
  void OnDiameterChanged();

  // The range check of the step and outlet boxes ends with the page.
  bool CanClose(bool ok) override;
  // Hides the cover and insertion-mode pages' tips after its own (the page with save buttons does not).
  void MouseMove(ui::TShiftState shift, int x, int y) override;

  CArmParam* Record() const { return record_; }
  CArmValueComboBox* StepBox() const { return step_; }
  CArmValueComboBox* OutletBox() const { return outlet_; }

 protected:
  bool OnCommand(int id) override;
  // The diameters of the class into the box; the wanted one selected, else the first.
  void FillDiameters(const std::string& className, int wanted);
  static void FillValues(ui::TComboBox& box, const std::vector<std::int32_t>& values, int selected);

  CArmValueComboBox* step_ = nullptr;
  CArmValueComboBox* outlet_ = nullptr;
  CArmParam* record_ = nullptr;
};

// The side bars of an opening: their steps are the multiples of the binding-bar step, and the page is
// usable only while binding bars and side bars are both on.
class CDlgChSetArmSide : public CDlgChSetArm {
 public:
  static constexpr int kMultiples = 7;

  CDlgChSetArmSide() : CDlgChSetArm(kTemplatePickOnly) {}
  void FillSteps(const CArmLists& lists, int step) override;
  void FillStepsAsMultiples();
  void EnableBySettings(bool on, bool copy);
  bool CreateHidden(const ArmPageArgs& args);

  CArmValueComboBox* linkedStep = nullptr;
  CAmbrasureParam* opening = nullptr;

 private:
  // By value: the box's own text is emptied with its list.
  void FillMultiples(std::string kept);
};

// The binding bars of an opening: a step it accepts refills the side page's steps.
class CDlgChSetArmBinder : public CDlgChSetArm {
 public:
  CDlgChSetArmBinder() = default;
  bool CreateShown(const ArmPageArgs& args);
  void OnLinkedStepChanged() override;
  // The side page follows this page's step box.
  void SetFollower(CDlgChSetArmSide* side);

  CAmbrasureParam* opening = nullptr;

 private:
  CDlgChSetArmSide* follower_ = nullptr;
};

// The bar pages of the settings dialog: a save-value button beside the step and the outlet.
class CDlgChSetArmMdl_2 : public CDlgChSetArm {
 public:
  CDlgChSetArmMdl_2() : CDlgChSetArm(kTemplateWithSave) {}
  virtual bool CreateWithSaveButtons(const ArmPageArgs& args);
  void MouseMove(ui::TShiftState shift, int x, int y) override { CDlgBase2::MouseMove(shift, x, y); }
};

}  // namespace zavizadu
