#pragma once

#include <string>
#include <vector>

#include "vediruvavor/forms/choice_bd.h"
#include "ui/listview.h"
#include "vediruvavor/base/records.h"

namespace vent {

class Dictionary;

// A new view numbered after the views there are (the next free number); -1 when the host refuses.
int MakeNextView();

// The base of the system dialogs: the layers (floors' views) of the document in a list with a
// check column, new layers, the free system numbers and the system view that becomes current.
class TSBildVDC : public TChoiceBD {
 public:
  TSBildVDC(ui::TComponent* owner, DatabaseList& databases, const std::string& base, Dictionary& dic);

  // Row kinds as a view's record reads: -1 no row, 0 a layer, 1 a section of a system.
  void AddLayerRow(int view, int kind, const ViewRecord& record, const std::string& ventText, bool taken);
  int NewLayer();
  void TakeLayers(int mode);
  bool EditLayer(int row);
  int FirstFreeNumber(int type) const;
  int NextFreeNumber(int type, int start, int step) const;
  // The candidate carries the floor's view (baseView), type, number, the field after it, the
  // section flag and the floor level.
  void MakeCurrent(const ViewRecord& candidate);
  void AddSystemToNewLayer(int floorView);
  void FitStateColumn();

  ui::TLabel* pLabelMarka = nullptr;
  ui::TLabel* pLabelLayer = nullptr;
  ui::TListView* pListLayer = nullptr;
  ui::TButton* pButtonNewLayer = nullptr;
  bool bListFilled = false;
  std::vector<bool> lstTaken;
  std::vector<int> lstSupplyCodes;
  std::vector<int> lstExhaustCodes;
  int nFreeSupply = 0, nFreeExhaust = 0;
  std::int32_t nColor = 0;
  ViewRecord recSystem{};

  // Columns of the layer list.
  static constexpr int kColNumber = 0, kColName = 1, kColFloor = 2, kColVent = 3;

 protected:
  void MakeLayerList(ui::TWinControl* parent, ui::TPlace place);
  int RowView(int row) const;
  Dictionary& dic_;
};

}  // namespace vent
