/*
 * Ties each equipment type code to a function that creates an element of the matching class, and
 * adds three lookup functions to the text sources. An element can then be created from its code
 * alone, by code that knows just the CElement base. A class without an entry here gets no factory
 * from this function, whatever else is written for it.
 */
#include "vediruvavor/equipment/equipment_registry.h"

#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_texts.h"
#include "vediruvavor/equipment/diffuser.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/equipment_texts.h"
#include "vediruvavor/equipment/fire_dampers.h"
#include "vediruvavor/equipment/grille.h"
#include "vediruvavor/equipment/grille_texts.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/equipment/silencers.h"

namespace vent::equip {
namespace {

template <class Element>
CElement* Make() {
  // Nothing here keeps the pointer, so the element is the caller's to release. Returning the base
  // type gives each instantiation one signature, which lets them all be registered the same way.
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
