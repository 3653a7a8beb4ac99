#pragma once

#include <memory>
#include <string>
#include <vector>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/flange_records.h"

namespace valvia {

// One piece of a flange outline in the upper half: a segment, or an arc about (cx, cy).
struct FlangePiece {
  double x1, y1, x2, y2;
  bool arc = false;
  double cx = 0, cy = 0, r = 0;
  int dir = 1;
};

// The flat welded flange (12820); the weld-neck (12821) and loose (12822) flanges derive from it. The
// connecting dimensions and the nine sealing faces come from one table, the type's own from another.
class CFlange : public TRecordElement<FlangeParams> {
 public:
  explicit CFlange(int standard = kStandard820);
  bool CanView(int view) const override;
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() <= 1); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return false; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  virtual void CopyFrom(const CFlange& other);
  virtual std::unique_ptr<CFlange> Clone() const;
  virtual void DrawFace();
  virtual void DrawBackExtra() {}
  virtual void DrawHalf(bool upper);

  int Standard() const { return standard_; }
  int TypeRowCount() const { return typeRows_; }
  // The availability values of the last standards row: D3 of row 1 and D7.
  float AvailD3() const { return availD3_; }
  float AvailD7() const { return availD7_; }
  bool HasD3() const;
  bool HasD7() const;
  // The executions the size offers ("1" ... "9").
  std::vector<int> OfferedExecutions() const;
  // Resets an execution the size does not offer to 1; true when it did.
  bool ApplyAvailability();
  bool SquareAllowed() const;

  dt::reference TypeDb() const { return types_.Db(); }
  dt::reference PressureList() const { return pressureList_; }
  dt::reference BoreList() const { return boreList_; }
  // The lookup for the current P, Dy, execution, row and variant; true when the type table gave a row.
  bool ReadRows(bool atLeast);

  // The sealing profile of the half above the axis from the front face at the hole's inner edge (or
  // the chamfer point) to the bore; xF is the front of the part that carries the face.
  std::vector<FlangePiece> SealingProfile(double xF, double startY) const;
  // x of the front of the sealing face.
  double SealingFront(double xF) const;
  // Where the hole's inner edge meets the chamfer, when it does.
  bool ChamferPoint(double xF, double& xh) const;
  // The radius the sealing face reaches on the front face (chamfer top or step).
  double SealingTop(double h) const;

 protected:
  void DrawPieces(const std::vector<FlangePiece>& pieces, double s, int style = 1) const;
  // In plain views the silhouette of the sealing face: the step lines above its front and the front
  // once over its whole height.
  void DrawSealingOutline(double xF, bool upper) const;
  double FaceStep() const;  // h, or h1 for executions 2, 4, 8 of 12820 and 12821
  bool preview_ = false;

 private:
  bool OpenTables();
  int standard_;
  FittingTable standards_, types_;
  dt::reference standardRel_ = 0, pressureList_ = 0, boreList_ = 0, typeRel_ = 0;
  int typeRows_ = 0;
  float availD3_ = 0, availD7_ = 0;
};

class CFlange821 : public CFlange {
 public:
  CFlange821() : CFlange(kStandard821) {}
  std::unique_ptr<CFlange> Clone() const override;
  void DrawBackExtra() override;
  void DrawHalf(bool upper) override;
};

class CFlange822 : public CFlange {
 public:
  CFlange822() : CFlange(kStandard822) {}
  std::unique_ptr<CFlange> Clone() const override;
  void DrawHalf(bool upper) override;
};

std::unique_ptr<CElement> NewFlange(int standard);
// "12820.loa", "12821.loa" or "12822.loa".
const char* FlangeTableName(int standard);

}  // namespace valvia
