#pragma once

#include "element/element.h"
#include "valves/kop_record.h"

namespace valvia {

// The flanged swing check valve (command 29): full main and left views are fragment files of the
// library, one per row, view and axis choice; the simplified views are computed.
class CKop : public CElement {
 public:
  CKop();
  ~CKop() override;

  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 5; }
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() <= 1); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() <= 1; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 4; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(KopParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  virtual void CopyFrom(const CKop& other);

  // The fragment's file name under the library's hfr\КОПФ folder: the row's file and the view's suffix.
  std::string FragmentName(int view) const;
  const char* FragmentSuffix(int view) const;
  KopParams& Rec() { return rec_; }
  const KopParams& Rec() const { return rec_; }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }
  // Sets the condition and reads its first row into the record's row fields; false: nothing read.
  bool ReadFirst(const std::string& condition);

 private:
  bool OpenTable();
  void DrawKopSymbol();
  void DrawKopSymbolSide();
  KopParams rec_{};
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

}  // namespace valvia
