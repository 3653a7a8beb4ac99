#pragma once

#include "girdex/base/macro_frame.h"
#include "girdex/base/records.h"
#include "girdex1/sarray.h"
#include "girdex/joints/contour/intermediate_unit.h"
#include "girdex/joints/shoe/shoe_block.h"

// The shoe joint (command 12, unit type 5): the base of a column. A base plate under the attach
// point, a gusset whose outline is the contour, and up to three members bolted to it: the belt,
// which ends at the attach point, and members whose marking lines cross the contour once.
namespace girdex {

class ShoeUnit : public IntermediateUnit {
 public:
  ShoeUnit();

  bool AcceptContour(dt::reference candidate) override;
  void CreateMarkerMacro() override;
  bool AddBolts(std::vector<DataBolt>& list) override;
  bool CheckAll(ui::owl::TWindow* parent, bool showErrors) override;
  bool CollectProfiles() override;
  void Assign(const BaseUnit& other) override;
  int GetParamSize() const override { return sizeof(ShoeBlock); }
  float GetPackThickness() override;
  bool MakeLeaderText() override;
  // The plate's shift off the point goes to the other side when the mirror turned left and right.
  void TakeMirroredSides(const dt::MacroFrame& frame) override;
  void AfterLoad() override { ShoeAfterLoad(block); }
  void ClearMarks() override;
  void DrawBody() override;
  void DrawAfterPoint() override { DrawPlate(); }
  bool OnMarkedObject(dt::reference object) override;
  int GetCommand() const override;
  void LoadDefaults() override;
  void SaveDefaults() override;
  bool RunDialog() override;
  bool BlockIsSound() const override { return ShoeBlockIsSound(block); }
  void InitRecord() override;
  void DrawDetail() override;
  // Member record j takes the sample's record i but for its joint end.
  void MapSampleProfile(const ShoeUnit& sample, int i, int j);
  void MapSampleProfileAt(const BaseUnit& sample, int i, int j) override {
    if (const auto* same = dynamic_cast<const ShoeUnit*>(&sample)) MapSampleProfile(*same, i, j);
  }

  // The frame the plate stands in about the attach point: a node's own one (square to the sheet,
  // not used) while its contour's lowest point lies at the point, else the standing frame of a node
  // the host mirrored or turned whole, else turned along the contour's edge through the point, the
  // contour on the edge's left (a node mirrored or turned whole and built again there).
  MacroFrame PlateFrame() const;
  // A point of the plate given from the attach point, in the construction (through the plate's frame).
  FramePt PlatePoint(const MacroFrame& frame, double dx, double dy) const;
  // The plate's front view under the attach point.
  void DrawPlate() const;
  // The plate's front-view rectangle under the point (xa, ya).
  void DrawPlateRectangle(double xa, double ya) const;
  // The effective centre offset of the plate from the attach point.
  double PlateShift() const;
  // Whether an end of the line lies at the attach point (within 0.1 in x and y).
  bool EndsAtAttach(dt::reference line) const;
  // The question box of the library (Yes: true).
  static bool AskYesNo(const std::string& text);

  ShoeBlock block{};
  girdex1::SArray<ShoeProfileStruct> records{0, 1};
  dt::reference belt = 0;
  int currentMember = 0;
};

}  // namespace girdex
