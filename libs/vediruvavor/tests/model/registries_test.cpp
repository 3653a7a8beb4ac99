#include <gtest/gtest.h>

#include <memory>

#include "vediruvavor/hooks/dialog_hooks.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/elem_records.h"

namespace {

// The model alone: its own fittings are made, the equipment is not (only the frame registers it),
// and a dialog without its hook answers Cancel and leaves the block as it was.
TEST(ModelRegistries, TheModelAloneMakesItsFittingsOnly) {
  for (int type : {vent::types::kRectDuct, vent::types::kRoundTee, vent::types::kSBend, vent::types::kRoundCutIn}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    ASSERT_NE(e, nullptr) << type;
    EXPECT_EQ(e->type, type);
  }
  for (int type : {vent::types::kRadialFan, vent::types::kGrille, vent::types::kChamber, vent::types::kRoundSilencer})
    EXPECT_EQ(vent::CreateElementByType(type), nullptr) << type;
}

TEST(ModelRegistries, AnEmptyDialogHookCancels) {
  vent::CElemData data = vent::EmptyElemData();
  data.length = 1234;
  int resultMode = 7;
  EXPECT_FALSE(vent::RunDialog(vent::Dialogs().conRect, 1, data, resultMode));
  EXPECT_EQ(data.length, 1234);
  EXPECT_EQ(resultMode, 7);
}

// A registered maker answers its type, and the model's texts are there without any source above.
TEST(ModelRegistries, RegisteredTypesAndOwnTexts) {
  constexpr int kSpareType = 99;
  vent::RegisterElementType(kSpareType, [] { return vent::CreateElementByType(vent::types::kRectDuct); });
  std::unique_ptr<vent::CElement> e(vent::CreateElementByType(kSpareType));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type, vent::types::kRectDuct);
  EXPECT_EQ(vent::OwnText(502), "Воздуховод прямоугольного сечения");
}

}  // namespace
