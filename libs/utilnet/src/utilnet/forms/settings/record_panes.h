#pragma once

#include "utilnet/forms/settings/perc_validate.h"
#include "utilnet/forms/settings/prop_dialog.h"
#include "utilnet/forms/settings/section_tree.h"
#include "ui/mfc/auto_edit.h"
#include "ui/mfc/colored_shape.h"

// The panes that edit one record through a working copy: a section's common data (15015), a
// system's common data (15010) and its layers (15011). ShowPane fills the copy and the controls,
// HidePane takes the controls and writes the copy back; only a name reaches the tree at once.

namespace utilnet {

class CPartCommonDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15015, kNameId = 15004, kStylesId = 15054, kStylesButtonId = 15025,
                       kPercentId = 15060, kPrefixId = 15003, kPosAttrId = 15057, kComment1Id = 15058,
                       kComment2Id = 15059;
  static constexpr int kHelpTopic = 1004, kPercentLength = 3;

  explicit CPartCommonDlg(const CLibParam& root);
  void ShowPane(void* record) override;
  void HidePane(void* record) override;
  // This pane's window writes nothing back when it goes.
  void ClosePane() override { data = nullptr; }
  int HelpTopic() const override { return kHelpTopic; }
  ui::mfc::CAutoEdit& Percent() const { return *percent_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  bool OnCommand(int id) override;
  void FillStyles();
  void OnNameKillFocus();
  const CLibParam& root_;
  CPartCommon copy_;
  std::string name_;
  ui::mfc::CAutoEdit* percent_ = nullptr;
  CPercValidate validator_;
};

class CSysCommonDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15010, kNameId = 15004, kPrefixId = 15028, kCommentId = 15029, kOrderId = 15030;
  static constexpr int kHelpTopic = 1008;

  CSysCommonDlg();
  void ShowPane(void* record) override;
  void HidePane(void* record) override;
  int HelpTopic() const override { return kHelpTopic; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CSysCommon copy_;
};

class CSysLayersDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15011, kHelpTopic = 1009;
  // Per layer: number field, name field, colour button, swatch.
  struct LayerIds {
    int number, name, colour, swatch;
  };
  static constexpr LayerIds kLayers[3] = {
      {15004, 15033, 15031, 15055}, {15005, 15036, 15034, 15056}, {15006, 15039, 15037, 15057}};

  CSysLayersDlg();
  void ShowPane(void* record) override;
  void HidePane(void* record) override;
  int HelpTopic() const override { return kHelpTopic; }
  const CSysLayers& Copy() const { return copy_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  CLayerProp& Layer(int index);
  CSysLayers copy_;
  ui::mfc::CColoredShape* swatches_[3] = {};
  bool filling_ = false;
};

class CSysStylesDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15012, kHelpTopic = 1010, kRiserId = 15046;
  // Per line state: the buttons and fields of the generatrix, axis and single-line styles.
  struct StateIds {
    int buttons[3], fields[3];
  };
  static constexpr StateIds kStates[4] = {{{15034, 15035, 15036}, {15004, 15005, 15006}},
                                          {{15037, 15038, 15039}, {15007, 15008, 15009}},
                                          {{15040, 15041, 15042}, {15010, 15011, 15012}},
                                          {{15043, 15044, 15045}, {15013, 15014, 15015}}};

  explicit CSysStylesDlg(const CLibParam& root);
  void ShowPane(void* record) override;
  void HidePane(void* record) override;
  int HelpTopic() const override { return kHelpTopic; }

 protected:
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  std::int32_t& Style(int state, int which);
  const CLibParam& root_;
  CSysStyles copy_;
  bool filling_ = false;
};

}  // namespace utilnet
