#pragma once

#include <array>

#include "girdex/base/records.h"
#include "girdex1/sarray.h"
#include "girdex/joints/contour/intermediate_unit.h"
#include "girdex/joints/gusset/gusset_block.h"

// The gusset joints on one class: the gusset joint (command 5, unit type 6), whose members are
// bolted to a plate bounded by the contour, and the butt gusset joint (command 60, unit type 7),
// which also joins two of its members by a connecting angle bent to follow them. At most one
// middle member passes through the plate (member 0); the others end on it.
namespace girdex {

// What the connecting angle needs of a joined member, taken from its member record.
struct MemberSnapshot {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float markOffset = 0;
  float thickness = 0;
  bool flangeUp = false;
  float direction = 0;  // of the marking line, from its first end to its second
  bool invisible = false;
  bool topView = false;
};

class FashionUnit : public IntermediateUnit {
 public:
  explicit FashionUnit(bool butt);

  bool AddBolts(std::vector<DataBolt>& list) override;
  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  int GetParamSize() const override { return buttKind ? static_cast<int>(sizeof(GussetBlock)) : kGussetBlockSize; }
  float GetPackThickness() override;
  bool MakeLeaderText() override;
  void AfterLoad() override;
  void ClearMarks() override;
  void DrawBody() override;
  void DrawAfterLeader() override;
  bool OnMarkedObject(dt::reference object) override;
  int GetCommand() const override;
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return GussetBlockIsSound(block, buttKind); }
  void InitRecord() override;
  void DrawDetail() override;
  void MapSampleProfile(const FashionUnit& sample, int i, int j);
  void MapSampleProfileAt(const BaseUnit& sample, int i, int j) override {
    if (const auto* same = dynamic_cast<const FashionUnit*>(&sample)) MapSampleProfile(*same, i, j);
  }

  // 1 when the line's first point is strictly nearer the attach point than its second, else 2.
  int JointEndOf(dt::reference line) const;
  // The snapshots of the two joined members from their member records.
  void TakeSnapshots();
  // The connecting angle along the two joined members (butt gusset joint).
  void DrawConnectingAngle();
  // Whether member i is one of the two the angle joins (butt gusset joint).
  bool IsJoined(std::size_t i) const;

  GussetBlock block{};
  bool buttKind = false;
  girdex1::SArray<FashionStruct> records{0, 1};
  bool hasMiddle = false;
  int currentMember = 0;
  std::array<MemberSnapshot, 2> snapshots{};
  bool detailMode = false;
};

}  // namespace girdex
