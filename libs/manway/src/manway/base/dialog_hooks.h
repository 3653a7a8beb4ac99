#pragma once

#include <string>

#include "boltset/core/abstract_thing.h"

// What the element model asks of the layers above it, as hooks the frame fills at load
// (frame/install_at_load.cpp): the model includes no form, so a call upward fails to link.

namespace manway {

class TLid;

struct DialogHooks {
  // The parameter dialog of parts and assemblies over a working copy: the modal result.
  int (*showPart)(boltset::TabstractThing& copy) = nullptr;
  // The cover's dialog over its working copy: the modal result.
  int (*showLid)(TLid& copy) = nullptr;
  // The fasteners' message dialog with an error, centred on the screen.
  void (*showError)(const std::string& text) = nullptr;
};

DialogHooks& Hooks();

// The dialogs run through their hooks, the host's windows locked meanwhile; without a hook they
// answer as Cancel does (ui::mrCancel).
int ShowPartDialog(boltset::TabstractThing& copy);
int ShowLidDialog(TLid& copy);
// An error of the model through its hook; without one it goes unshown.
void ShowModelError(const std::string& text);

}  // namespace manway
