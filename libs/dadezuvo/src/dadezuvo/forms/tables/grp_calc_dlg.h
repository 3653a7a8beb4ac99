#pragma once

#include <string>
#include <vector>

#include "dadezuvo/rooms/room_records.h"
#include "dadezuvo/settings/settings_records.h"
#include "dadezuvo/tables/lighting_tables.h"
#include "dadezuvo/tables/use_factor.h"
#include "appbase/forms/dlg_base.h"

namespace appbase {
class CLayerComboBox;
class CNumberComboBox;
}

namespace dadezuvo {

// The base of the two lighting calculation dialogs: the engineering tables, the reflectances of the
// current room with their sets (combo 9008), and the illuminance norm, Ecp/Emin and reserve factor in
// range-checked number combos; the utilization factor of a luminaire in a room.
class CDlgGrpCalc : public appbase::CDlgBase2 {
 public:
  static constexpr int kReflectCombo = 9008, kCeiling = 9000, kWall = 9002, kFloor = 9010, kIllum = 9031,
                       kReserve = 9003, kRatioZ = 9004, kLayers = 9026;

  using CDlgBase2::CDlgBase2;

  const LightingTables& Tables() const { return tables_; }
  // The engineering tables read at opening (the library's own when empty).
  std::string tablesFile;

 protected:
  // The room whose values the controls show and edit; none when no room is current.
  virtual CRoomRecord* CurrentRoomRecord() = 0;

  // Reads the tables and fills the combos, each selecting the value the settings hold, and the layer
  // list.
  void LoadDovozozeTables(const CGroupParams& params);
  // The reflectance set into the edits and into the current room.
  void ApplyReflectanceSet(int index);
  // The current room's reflectances and factors into the controls.
  void ShowRoomValues();
  Reflectances EditedReflectances() const;
  double IllumValue() const;
  double ReserveValue() const;
  double RatioZValue() const;
  // The utilization factor of a curve type in a room; a type served by another one's first letters is
  // told to the person when `showMessage`.
  UseFactorResult UseFactor(const std::string& curve, double a, double b, double h, double hw, bool showMessage);

  LightingTables tables_;
  std::vector<ReflectanceSet> reflectances_;
  appbase::CNumberComboBox* illum_ = nullptr;
  appbase::CNumberComboBox* reserve_ = nullptr;
  appbase::CNumberComboBox* ratioZ_ = nullptr;
  // The document's layers (owner-drawn, the working one chosen through Orvane).
  appbase::CLayerComboBox* layers_ = nullptr;
};

}  // namespace dadezuvo
