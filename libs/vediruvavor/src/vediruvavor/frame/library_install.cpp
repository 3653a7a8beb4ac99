/*
 * Fills the library's registries in one call: dialogs, equipment and text sources directly, and
 * the dialog host and fan chart through an installer function handed to the frame.
 */
#include "vediruvavor/frame/library_install.h"

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/documents/document_texts.h"
#include "vediruvavor/documents/scheme_texts.h"
#include "vediruvavor/equipment/equipment_registry.h"
#include "vediruvavor/forms/equipment/dialog_install.h"
#include "vediruvavor/forms/equipment/fan_chart_install.h"
#include "vediruvavor/forms/fittings/dialog_install.h"
#include "vediruvavor/forms/vent_dialog_host.h"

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
  equip::InstallDialogs();
  AddTextSource(&docs::DocumentText);
  AddTextSource(&SchemeText);
  // Only registers the function; the host and chart are installed when the frame runs it.
  Frame::SetServiceInstaller(&InstallServices);
}

}  // namespace vent
