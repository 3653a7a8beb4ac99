#pragma once

#include "element/element.h"
#include "valves/cock_record.h"

namespace valvia {

// The ball valve (command 18): a flanged valve of one of six product lines, each with its own table;
// its one view is the fixed outline of its line, size and drive.
class CCock : public CElement {
 public:
  CCock();
  ~CCock() override;

  bool CanView(int view) const override { return view == 0; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() == 0; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  void Draw(int view) override;
  void DrawPreview(int view) override;
  int GetParamSize() const override { return sizeof(CockParams); }
  bool FillSpcObject() override;
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }

  virtual void CopyFrom(const CCock& other);

  // The fixed outlines of the product lines; a key without an outline draws nothing.
  void DrawLine0();
  void DrawLine1();
  void DrawLine2();
  void DrawLine3();
  void DrawLine4();
  void DrawLine5();

  bool OpenTable();
  void CloseTable();
  // Sets the condition and reads its first row into the record (Dy to the drive); false: nothing read.
  bool ReadFirst(const std::string& condition);

  CockParams& Rec() { return rec_; }
  const CockParams& Rec() const { return rec_; }
  dt::reference Db() const { return db_; }
  dt::reference Relation() const { return rel_; }

 private:
  CockParams rec_{};
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
};

}  // namespace valvia
