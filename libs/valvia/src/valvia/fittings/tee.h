#pragma once

#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/tee_records.h"

namespace valvia {

// What both tees share: a run with a branch at right angles in the middle joined by fillets; views 0, 1
// (cut) and 2 (top); base points 0 and 2 at the run ends, 1 at the branch end (not in the top view).
class CTeeBase : public CElement {
 public:
  CTeeBase() = default;
  ~CTeeBase() override;

  bool CanView(int view) const override { return view >= 0 && view <= 2; }
  bool SetView(int view) override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool CanTrend(bool) override;
  int GetMenuId() const override;
  void Draw(int view) override;

  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }

 protected:
  struct Shape {
    double l, h, run, branch;  // half length, height, outer radii of the run and the branch
    double runWall, branchWall, fillet;
    float hatchAngle, hatchStep;
  };
  virtual Shape GetShape() const = 0;
  // The inner fillets: circular arcs of radius fillet + run wall (1983) or quarter ellipses (2001).
  virtual bool EllipticInnerFillets() const = 0;
  virtual int MenuBase() const = 0;
  // Opens the table with its columns declared by the class.
  bool OpenTable(const char* file, std::initializer_list<const char*> columns);
  void DrawPreviewMarks(int view, double l, double h);

  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

// The tee of the 1983 standard: command 11, kept for stored objects.
class CTee : public TRecordElement<TeeParams, CTeeBase> {
 public:
  CTee();
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  // The pressure column of a medium: "Pna", "Psa" or "Pwt"; empty for another code.
  static const char* PressureColumn(std::uint32_t medium);
  // Reads a row (twelve columns) into the record, the pressure of the record's medium.
  bool ReadRow();

 protected:
  Shape GetShape() const override;
  bool EllipticInnerFillets() const override { return false; }
  int MenuBase() const override;
};

// The tee of the 2001 standard: command 38.
class CTee_01 : public TRecordElement<Tee01Params, CTeeBase> {
 public:
  CTee_01();
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  // Reads the next row (eleven columns) whole.
  bool ReadRow(Tee01Params& row);

 protected:
  Shape GetShape() const override;
  bool EllipticInnerFillets() const override { return true; }
  int MenuBase() const override;
};

}  // namespace valvia
