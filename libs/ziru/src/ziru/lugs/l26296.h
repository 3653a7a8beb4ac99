#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/lugs/lug_record.h"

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
  // Half the angle the pad covers on the circle it bears on, degrees.
  double PadHalfAngle() const;

  // One oblique view: widths times kw, lengths along the lug times kl, the outer end at x = xo; the
  // wall lies toward −x from it (dir +1: 300° and 30°) or toward +x (dir −1: 120°), and the bevel
  // turns with it; padHalf is the half that draws the pad's near side.
  struct Oblique {
    int view;
    double kw, kl, xo;
    int dir, padHalf;
  };
  Oblique ObliqueOf(int view) const;
  // A point of the top view (x across, y from the outer end) as the oblique view shows it on half a.
  double Project(const Oblique& v, Pt p, int a) const { return v.xo - v.dir * v.kl * p.y + a * v.kw * p.x; }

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
  void DrawObliqueHalf(Canvas& c, const Oblique& v, int a) const;
  void DrawObliquePad(Canvas& c, const Oblique& v) const;
  void DrawObliqueBehindPad(Canvas& c, const Oblique& v) const;
  // The pad's near side (edges at P4 and P6, across its thickness, chamfers); answers the projected
  // P4 and P5.
  std::pair<double, double> DrawPadNearSide(Canvas& c, const Oblique& v) const;
  // The pad cut at the vessel's outline on the far half: its vertical edge below the lug and above it,
  // and the top and bottom edges from `from` to it.
  void DrawPadCut(Canvas& c, const Oblique& v, double from) const;
  void DrawMarks(Canvas& c, int view) const;

  dt::reference db_ = 0, full_ = 0, list_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
