#pragma once

#include <string>

#include "vediruvavor/dialogs/dlg.h"

namespace vent {

inline constexpr int kMaxLayer = 253;

// The attributes of a layer (a floor's view): its number, name, floor level and ventilation level
// (millimetres, typed in metres). A new layer's number must be free and within 1-253.
class TSNewLayerDlg : public dialogs::TDlg {
 public:
  explicit TSNewLayerDlg(ui::TComponent* owner);

  bool RunNew(int view);
  bool RunEdit(const std::string& number, const std::string& name, const std::string& floor, const std::string& vent);

  ui::TEdit* pEditNomer;
  ui::TEdit* pEditMarka;
  ui::TEdit* pEditHeight;
  ui::TEdit* pEditHeightVent;
  ui::TButton* pButtonOK2;
  int nLayer = 0;
  std::string szLayerName;
  double dFloorLevel = 0;
  double dVentLevel = 0;

 private:
  bool Run();
  bool CheckNumber();
  void NameExit(ui::TObject* sender);
  void LevelExit(ui::TObject* sender);
  void Ok2Click(ui::TObject* sender);
};

}  // namespace vent
