#pragma once

#include <vector>

#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/cross/cross_block.h"

// The cross joint (command 4, unit type 4): two or three members through the joint point and up to
// three ending at it, bolted to each other with one hole each. Profiles: the middle members first,
// then the end members.
namespace girdex {

class CrosUnit : public BaseUnit {
 public:
  CrosUnit();

  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  int GetBoltCount() const override { return block.cross.boltCount; }
  int GetParamSize() const override { return sizeof(CrossBlock); }
  void AfterLoad() override { CrossAfterLoad(block); }
  void ClearMarks() override;
  void DrawBody() override;
  bool OnMarkedObject(dt::reference object) override;
  bool MarksAtAttachOnly() const override { return true; }
  int GetCommand() const override;
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return CrossBlockIsSound(block); }
  void InitRecord() override;

  // The farthest crossing of end member `a`'s flange lines with the middle members' drawings, 0 at least.
  double FarthestFlangeCrossing(std::size_t a);
  // Both pair members' clearance lengths.
  void ComputePairLengths();
  // The cut-out on middle member `b` around the other middle members of its side.
  void ComputeCutRange(std::size_t b);

  CrossBlock block{};
  int middleCount = 0;
  int endCount = 0;
  dt::reference cutMember = 0;
  dt::reference pairFirst = 0, pairSecond = 0;
  float pairLengthFirst = 0, pairLengthSecond = 0;
  std::vector<int> segmentIndexes;

 private:
  void CheckPairFlanges(std::size_t p, double l1, int number, const std::vector<dt::reference>& macros);
};

}  // namespace girdex
