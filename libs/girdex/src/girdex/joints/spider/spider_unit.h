#pragma once

#include <array>

#include "girdex/base/records.h"
#include "hostapi/records.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/spider/spider_block.h"

// The spider joint (command 11, unit type 3): a middle member through the joint point and four
// members ending at it, one per quadrant, on one rectangular plate. Profile 0 is the middle
// member, 1..4 the ends of quadrants 0..3.
namespace girdex {

class SpiderUnit : public BaseUnit {
 public:
  SpiderUnit();

  void CreateMarkerMacro() override;
  bool AddBolts(std::vector<DataBolt>& list) override;
  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  void Build(bool redraw) override;
  int GetParamSize() const override { return sizeof(SpiderBlock); }
  float GetPackThickness() override;
  bool MakeLeaderText() override;
  void AfterLoad() override { SpiderAfterLoad(block); }
  void ClearMarks() override;
  void DrawBody() override;
  bool OnMarkedObject(dt::reference object) override;
  int GetCommand() const override;
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return SpiderBlockIsSound(block); }
  void InitRecord() override;
  // The upper ends' values and the lower ends' change places.
  void TakeMirroredSides(const dt::MacroFrame& frame) override;
  void DrawDetail() override;

  // The distance from the joint point to the cut point of the end member of quadrant q; the cut
  // point is stored when the member's drawing crosses its clearance line. Runs in the joint's frame.
  float CutBackDistance(int q, const ProfileStruct& middle, const dt::LineSegParam& middleLocal);

  SpiderBlock block{};
  double middleAngle = 0;
  std::array<std::int32_t, 4> endAtJoint{};
  std::array<float, 4> cutBack{};
  std::array<double, 4> markAngle{};
  std::array<dt::LineSegParam, 4> endMarks{};
  int boltGroup = 0;

 private:
  dt::LineSegParam MiddleMark() const;
  // The plate's four edges in the joint's frame.
  void DrawPlateEdges() const;
};

}  // namespace girdex
