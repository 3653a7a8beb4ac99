#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <memory>

#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/documents/document_texts.h"
#include "vediruvavor/hooks/dialog_hooks.h"
#include "vediruvavor/equipment/equipment_texts.h"

namespace {

// The frame's installation (run when the program is loaded) leaves every element type of the
// library with its class, and the texts of every layer reachable through the library's table.
TEST(LibraryInstall, EveryElementTypeHasItsClass) {
  for (int type = 1; type <= 30; ++type) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    ASSERT_NE(e, nullptr) << type;
    EXPECT_EQ(e->type, type);
  }
  EXPECT_EQ(vent::CreateElementByType(31), nullptr);
}

TEST(LibraryInstall, TextsOfEveryLayer) {
  for (int id = 0; id < 7000; ++id) {
    const char* upper = vent::fit::FittingText(id);
    if (upper == nullptr) upper = vent::equip::EquipmentText(id);
    if (upper == nullptr) upper = vent::docs::DocumentText(id);
    if (upper != nullptr && vent::OwnText(id).empty()) ADD_FAILURE() << id;
  }
}

// An equipment hook left empty would cancel its dialog silently: the piece could not be placed.
TEST(LibraryInstall, EveryEquipmentDialogHasItsHook) {
  const vent::DialogHooks& h = vent::Dialogs();
  const bool filled[] = {h.radialFan != nullptr,       h.axialFan != nullptr,        h.roofFan != nullptr,
                         h.rectDuctFan != nullptr,     h.roundDuctFan != nullptr,    h.rectFireDamper != nullptr,
                         h.roundFireDamper != nullptr, h.rectSilencer != nullptr,    h.roundSilencer != nullptr,
                         h.grille != nullptr,          h.diffuser != nullptr,        h.chamber != nullptr};
  for (std::size_t i = 0; i < std::size(filled); ++i) EXPECT_TRUE(filled[i]) << i;
}

}  // namespace
