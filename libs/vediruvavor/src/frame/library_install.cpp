/*
 * InstallLibrary registers dialogs, equipment and text sources directly, but only hands
 * InstallServices to Frame, so the dialog host and the fan chart are set up by that callback,
 * whenever Frame runs it.
 */
#include "frame/library_install.h"

#include "base/frame.h"
#include "base/own_texts.h"
#include "documents/document_texts.h"
#include "documents/scheme_texts.h"
#include "equipment/equipment_registry.h"
#include "equipment/fan_chart_install.h"
#include "fittingdlg/dialog_install.h"
#include "forms/vent_dialog_host.h"

namespace vent {
namespace {

void InstallServices() {
  InstallDialogHost();
  equip::InstallFanChart();
}

}  // namespace

void InstallLibrary() {
  // The text sources keep this order: fittings, equipment, documents.
  fit::InstallDialogs();
  equip::RegisterEquipment();
  AddTextSource(&docs::DocumentText);
  AddTextSource(&SchemeText);
  Frame::SetServiceInstaller(&InstallServices);
}

}  // namespace vent
