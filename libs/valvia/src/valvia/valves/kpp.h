#pragma once

#include "valvia/valves/kpp_record.h"
#include "valvia/valves/valve_element.h"

namespace valvia {

// The flanged spring safety valve (command 43): full main, top, left and right views are fragment files
// of the library (with or without their axes); the simplified views are computed.
class CKpp : public TValveElement<KppParams> {
 public:
  CKpp();

  bool CanView(int view) const override { return view >= 0 && view <= 7; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() <= 1; }
  int GetSpcSection() const override { return 4; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  // The fragment's folder under hfr (with or without the axes) and its file name.
  std::string FragmentFolder() const;
  std::string FragmentName(int view) const;
  // Sets the condition and reads its first row into the record (the reals exchanged, Dn by Dy).
  bool ReadFirst(const std::string& condition);

 private:
  bool OpenTable();
  void DrawSimplified(int view);
};

}  // namespace valvia
