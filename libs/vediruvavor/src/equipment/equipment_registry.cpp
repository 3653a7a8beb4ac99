#include "equipment/equipment_registry.h"

#include "base/own_texts.h"
#include "elements/element.h"
#include "elements/element_types.h"
#include "equipment/axial_fan.h"
#include "equipment/chamber.h"
#include "equipment/chamber_texts.h"
#include "equipment/diffuser.h"
#include "equipment/duct_fans.h"
#include "equipment/equipment_texts.h"
#include "equipment/fire_dampers.h"
#include "equipment/grille.h"
#include "equipment/grille_texts.h"
#include "equipment/radial_fan.h"
#include "equipment/roof_fan.h"
#include "equipment/silencers.h"

namespace vent::equip {
namespace {

template <class Element>
CElement* Make() {
  return new Element();
}

}  // namespace

void RegisterEquipment() {
  RegisterElementType(types::kRadialFan, &Make<CVentRad>);
  RegisterElementType(types::kAxialFan, &Make<CVentOs>);
  RegisterElementType(types::kRoofFan, &Make<CVentRoof>);
  RegisterElementType(types::kDuctFan, &Make<CVentCnl>);
  RegisterElementType(types::kRoundDuctFan, &Make<CVentCnl2>);
  RegisterElementType(types::kRectFireDamper, &Make<CStopFire>);
  RegisterElementType(types::kRoundFireDamper, &Make<CStopFire2>);
  RegisterElementType(types::kRectSilencer, &Make<CSoundStop>);
  RegisterElementType(types::kRoundSilencer, &Make<CSoundStop2>);
  RegisterElementType(types::kGrille, &Make<CReshetka>);
  RegisterElementType(types::kDiffuser, &Make<CPlaphCir>);
  RegisterElementType(types::kChamber, &Make<CCamera>);
  AddTextSource(&EquipmentText);
  AddTextSource(&ChamberText);
  AddTextSource(&GrilleText);
}

}  // namespace vent::equip
