#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/element.h"
#include "lugs/lug_record.h"

namespace ziru {

// Support lugs of suspended vessels GOST 26296-84 (command 32): executions 1 and 4 (base and ribs of
// one thickness, bent) and 2 and 3 (ribs on a support part), with an optional pad plate. Views 0
// main, 4 left, 2 top and the oblique 6 (300°), 8 (120°) and 1 (30°).
class L26296 : public CElement {
 public:
  L26296();
  ~L26296() override;

  LugRecord r{};

  static void SetDefaults(LugRecord& record, int execution);
  // Executions 1 and 4 bend their ribs out of the base; 2 and 3 stand them on a support part.
  bool BentGroup() const { return r.isp == 1 || r.isp == 4; }
  double Alpha() const { return BentGroup() ? 30 : 38; }
  double BaseThickness() const { return BentGroup() ? double(r.s) : double(r.H) - r.h1; }
  double BearingRadius() const { return r.D / 2.0 + (r.pad ? double(r.S) : 0.0); }
  double HalfWidth() const { return BentGroup() ? r.B2 / 2.0 : r.B1 / 2.0; }
  double LugWidth() const { return BentGroup() ? double(r.B2) : double(r.B1); }
  double PadMass() const;
  // The vessel's own wall on the lug's middle plane in the top view.
  double WallY() const;
  struct WallPoints {
    Pt p[8];
  };
  WallPoints Wall() const;

  // --- Tables ---
  bool OpenTables() override;
  void CloseTables() override;
  // The row of the execution and load; none leaves the record as it was.
  bool LookupRow();
  // The loads of the execution, ascending ("%g").
  std::vector<std::string> LoadList() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(LugRecord)); }
  bool CanView(int view) const override;
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcCount() const override { return r.pad ? 2 : 1; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  bool Edit() override;
  std::unique_ptr<CElement> Clone() const override;
  void Assign(const L26296& other);

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&r); }

 private:
  void DrawMain(Canvas& c) const;
  void DrawLeft(Canvas& c) const;
  void DrawTop(Canvas& c) const;
  void DrawOblique(Canvas& c, int view) const;
  void DrawObliqueBehindPad(Canvas& c, int view, double kw, double kl) const;
  void DrawMarks(Canvas& c, int view) const;

  dt::reference db_ = 0, full_ = 0, list_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
