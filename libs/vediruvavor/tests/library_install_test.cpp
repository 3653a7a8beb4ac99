#include <gtest/gtest.h>

#include <memory>

#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/documents/document_texts.h"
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

}  // namespace
