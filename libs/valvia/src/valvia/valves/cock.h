#pragma once

#include "valvia/valves/cock_record.h"
#include "valvia/valves/valve_element.h"

namespace valvia {

// The ball valve (command 18): a flanged valve of one of six product lines, each with its own table;
// its one view is the fixed outline of its line, size and drive.
class CCock : public TValveElement<CockParams> {
 public:
  CCock();

  bool CanView(int view) const override { return view == 0; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() == 0; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  // The fixed outlines of the product lines; a key without an outline draws nothing.
  void DrawLine0();
  void DrawLine1();
  void DrawLine2();
  void DrawLine3();
  void DrawLine4();
  void DrawLine5();

  bool OpenTable();
  // Sets the condition and reads its first row into the record (Dy to the drive); false: nothing read.
  bool ReadFirst(const std::string& condition);


 private:
};

}  // namespace valvia
