#pragma once

#include <cstdint>

#include "girdex/base/records.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/butt/butt_block.h"

// The butt joint (command 3, unit type 2): two members of one kind and size spliced end to end on
// one line, angles with a joint angle laid into them and plates on their backs, beams and channels
// with plates only.
namespace girdex {

class JointUnit : public BaseUnit {
 public:
  JointUnit();

  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  void Build(bool redraw) override;
  int GetBoltCount() const override { return block.joint.boltCount; }
  int GetParamSize() const override { return sizeof(ButtBlock); }
  float GetPackThickness() override;
  void AfterLoad() override { ButtAfterLoad(block); }
  void ClearMarks() override;
  void DrawBody() override;
  bool OnMarkedObject(dt::reference object) override;
  bool MarksAtAttachOnly() const override { return true; }
  int GetCommand() const override { return 3; }
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return ButtBlockIsSound(block); }
  void InitRecord() override;
  std::uint8_t ProfileOptions() const override;

  void ComputeGeometry();
  // The joint's axis direction: the first member's segment pointing up, turned with its flange.
  double AxisAngle() const;
  void DrawDetail() override;
  void DrawJointAngle(bool withEdge) const;
  void DrawPlate() const;

  ButtBlock block{};
  dt::reference profileMacros[2] = {0, 0};
  Segment segments[2] = {};
  double axisAngle = 0;
  float rowShift[2] = {0, 0};
  int ends[2] = {0, 0};
  int kind = 0;

 private:
  void Rectangle(double x1, double y1, double x2, double y2) const;
};

// Whether a member's flange is turned over on its marking segment: the segment points into
// (90, 270] degrees, inverted for an angle with its flange up.
bool IsFlangeReversed(const Segment& line, const ProfileStruct& member);

}  // namespace girdex
