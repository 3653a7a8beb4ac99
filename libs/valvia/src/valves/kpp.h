#pragma once

#include "element/element.h"
#include "valves/kpp_record.h"

namespace valvia {

// The flanged spring safety valve (command 43): full main, top, left and right views are fragment files
// of the library (with or without their axes); the simplified views are computed.
class CKpp : public CElement {
 public:
  CKpp();
  ~CKpp() override;

  bool CanView(int view) const override { return view >= 0 && view <= 7; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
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
  int GetParamSize() const override { return sizeof(KppParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  virtual void CopyFrom(const CKpp& other);

  // The fragment's folder under hfr (with or without the axes) and its file name.
  std::string FragmentFolder() const;
  std::string FragmentName(int view) const;
  KppParams& Rec() { return rec_; }
  const KppParams& Rec() const { return rec_; }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }
  // Sets the condition and reads its first row into the record (the reals exchanged, Dn by Dy).
  bool ReadFirst(const std::string& condition);

 private:
  bool OpenTable();
  void DrawSimplified(int view);
  KppParams rec_{};
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

}  // namespace valvia
