#pragma once

#include <vector>

#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/simple/simple_block.h"

// The simple joint (command 2, unit type 1): the ends of one or two members bolted straight onto a
// middle member that runs through the point. Profile 0 is the middle member, 1 and 2 the ends.
namespace girdex {


class SimpleUnit : public BaseUnit {
 public:
  SimpleUnit();

  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  int GetBoltCount() const override { return block.boltCount; }
  int GetParamSize() const override { return sizeof(SimpleBlock); }
  void AfterLoad() override { SimpleAfterLoad(block); }
  void ClearMarks() override;
  void DrawBody() override;
  bool OnMarkedObject(dt::reference object) override;
  bool MarksAtAttachOnly() const override { return true; }
  int GetCommand() const override { return 2; }
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return SimpleBlockIsSound(block); }
  void InitRecord() override;

  SimpleBlock block{};
  std::vector<int> segmentIndex;
};

}  // namespace girdex
