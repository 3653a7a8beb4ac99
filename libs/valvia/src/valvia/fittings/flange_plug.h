#pragma once

#include <memory>
#include <string>

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/flange_plug_records.h"

namespace valvia {

// What both flange plugs share: a disc with the bolt holes of a flange, its face with an entry and a
// pocket; the main view and its section (0, 1), the face (4) and the back (6); one base point at the
// face; the grade and its pressures from the grade table. Both records begin with the same eight
// columns: Dy, execution, D, D1, d, d1, d2, n.
class CFlangePlugBase : public CElement {
 public:
  CFlangePlugBase(const char* plugFile, int columns);
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool SetView(int view) override;
  bool CanBasePoint(int index) const override { return index == 0; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  bool FlipTrend() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;

  dt::reference PlugDb() const { return plugs_.Db(); }
  dt::reference PlugRelation() const { return plugRel_; }
  dt::reference GradeDb() const { return grades_.Db(); }
  dt::reference GradeRelation() const { return gradeRel_; }
  int Columns() const { return columns_; }

  // The row's columns at the start of the record.
  float* RowData() { return reinterpret_cast<float*>(ParamData()); }
  float& Dy() { return RowData()[0]; }
  float& Execution() { return RowData()[1]; }
  virtual char* Mark() = 0;
  virtual float& PNominal() = 0;
  virtual float& PTest() = 0;
  virtual float& HatchAngle() = 0;
  virtual float& HatchStep() = 0;
  virtual float& PipeDn() = 0;
  virtual float Mass() = 0;
  std::string MarkText();
  // Grades longer than 11 characters are cut at a character and terminated.
  void SetMark(const std::string& text);

  // The first row under the condition into the record's columns; false without one.
  bool ReadPlugRow(const std::string& condition);
  // The pressures of the record's grade and execution; kept when the table has none.
  void ReadPressures();

 protected:
  // The section's own part (entry, pocket, insert, hatches) and the face's inner circles.
  virtual void DrawSection() = 0;
  virtual void DrawFaceCircles() = 0;
  void DrawHoleEdges();

 private:
  FittingTable plugs_, grades_;
  dt::reference plugRel_ = 0, gradeRel_ = 0;
  int columns_;
};

// A flange plug over its record: both records name the grade, pressures, hatch, pipe and mass alike.
template <class Params>
class TFlangePlug : public TRecordElement<Params, CFlangePlugBase> {
 public:
  using TRecordElement<Params, CFlangePlugBase>::TRecordElement;
  char* Mark() override { return this->rec_.mark; }
  float& PNominal() override { return this->rec_.pNominal; }
  float& PTest() override { return this->rec_.pTest; }
  float& HatchAngle() override { return this->rec_.hatchAngle; }
  float& HatchStep() override { return this->rec_.hatchStep; }
  float& PipeDn() override { return this->rec_.pipeDn; }
  float Mass() override { return this->rec_.m; }
};

// The flange plug of command 30.
class CFlngPlug : public TFlangePlug<FlngPlugParams> {
 public:
  CFlngPlug();
  int GetMenuId() const override;
  bool Edit() override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

 protected:
  void DrawSection() override;
  void DrawFaceCircles() override;
};

// The flange plug with insert of command 33.
class CFpi : public TFlangePlug<FpiParams> {
 public:
  CFpi();
  int GetMenuId() const override;
  bool Edit() override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  // The insert's hatch angle: a quarter turn from the disc's.
  static float InsertHatchAngle(float angle) { return angle > 0 ? angle - 90 : angle + 90; }

 protected:
  void DrawSection() override;
  void DrawFaceCircles() override;
};

}  // namespace valvia
