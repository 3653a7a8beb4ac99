#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/manholes/hatch_record.h"

namespace ziru {

class CFlngVess;
class Bottom6533;

// Flanged manholes of vessels: without pressure to 13533 (command 25: a neck, one flange of kind 11,
// a cover plate with a bent handle) and with pressure to 13616-13618 (command 26: flanges of kind
// 13620, an elliptic cover head, a hinge, a handle, bolts with nuts). Views 0 main and 2 top; base
// points 0 (neck end) and 1 (top, main view only).
//
// The flanges and the cover head are parts the element owns; a working copy shares them. Their
// records are set by the lookups (SetUpParts), never stored.
class Hatch13616 : public CElement {
 public:
  explicit Hatch13616(int standard);
  // A copy of `source`: with new parts of its own, or sharing the source's.
  Hatch13616(const Hatch13616& source, bool createParts);
  ~Hatch13616() override;
  Hatch13616(const Hatch13616&) = delete;
  Hatch13616& operator=(const Hatch13616&) = delete;

  HatchRecord r{};

  bool Is13533() const { return r.Gost == kGost13533; }
  // Writes the standard's defaults (13533 or 13616; other numbers leave the record as it was).
  static void SetStandardDefaults(HatchRecord& record, int standard);
  std::string Designation() const;
  // At most 6 bytes and the terminator.
  void SetGostText(const std::string& text);
  std::string GostText() const;
  CFlngVess* NeckFlange() const { return neck_.get(); }
  CFlngVess* CoverFlange() const { return coverFlange_.get(); }
  Bottom6533* CoverHead() const { return head_.get(); }
  // The angles of the bolts the main view shows (the front half).
  static std::vector<double> FrontBoltAngles(int boltCount);
  // The top of the manhole above the neck end (base point 1).
  double TopHeight() const;

  // --- Tables ---
  bool OpenTables() override;
  void CloseTables() override;
  // The row of the standard number, Dy (and Py), loosening to the standard alone; then the parts.
  void LookupRowByNumber(bool withPy);
  // The same by the standard text.
  void LookupRowByText(bool withPy);
  // Sets the flanges and the cover head from the record; with `addLining` a lined manhole's height
  // and bolts get their additions.
  void SetUpParts(bool addLining);
  std::vector<std::string> StandardList() const;
  std::vector<std::string> DyList() const;
  std::vector<std::string> PyList() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(HatchRecord)); }
  bool CanView(int view) const override { return view == 0 || view == 2; }
  bool CanBase(int base) const override { return (base == 0 || base == 1) && GetView() == 0; }
  // Always the origin: the base point's shift is drawn in.
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 3; }
  int GetMenuId() const override;
  void AfterLoad() override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  bool Edit() override;
  std::unique_ptr<CElement> Clone() const override;
  void Assign(const Hatch13616& other);

  // The parts of the drawing.
  void DrawTop(Canvas& canvas) const;
  void DrawBody(Canvas& canvas) const;

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&r); }

 private:
  void CreateParts();
  void Lookup(const std::vector<std::string>& conditions);
  template <typename F>
  void ReadList(const std::string& condition, F take) const;

  dt::reference db_ = 0, full_ = 0, list_ = 0;
  bool ownsTables_ = false;
  std::shared_ptr<CFlngVess> neck_, coverFlange_;
  std::shared_ptr<Bottom6533> head_;
};

}  // namespace ziru
