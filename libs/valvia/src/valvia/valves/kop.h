#pragma once

#include "valvia/valves/kop_record.h"
#include "valvia/valves/valve_element.h"

namespace valvia {

// The flanged swing check valve (command 29): full main and left views are fragment files of the
// library, one per row, view and axis choice; the simplified views are computed.
class CKop : public TValveElement<KopParams> {
 public:
  CKop();

  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 5; }
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() <= 1); }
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

  // The fragment's file name under the library's hfr\КОПФ folder: the row's file and the view's suffix.
  std::string FragmentName(int view) const;
  const char* FragmentSuffix(int view) const;
  // Sets the condition and reads its first row into the record's row fields; false: nothing read.
  bool ReadFirst(const std::string& condition);

 private:
  bool OpenTable();
  void DrawKopSymbol();
  void DrawKopSymbolSide();
};

}  // namespace valvia
