#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/lifting/pivot_params.h"

namespace ziru {

// Lifting devices of vessels GOST 13716-73 (command 22): welded and stamped hooks, lugs and
// trunnions, with or without a base plate, for a vessel of a given radius or a flat wall. Views 0
// main, 1 section, 2 top, 4 left.
//
// Built so far: the block, both tables and the row lookups, the designation and mass, base points and
// menus, the drawings and the dialog.
class Pivot13716 : public CElement {
 public:
  Pivot13716();
  ~Pivot13716() override;

  PivotParams p{};

  std::string Material() const;
  // At most 11 bytes and the terminator.
  void SetMaterial(const std::string& text);
  static void SetTrunnionDefaults(TrunnionRow& row, int execution);
  static void SetHookDefaults(HookRow& row, int execution, int type);
  bool IsTrunnion() const { return p.Tipe == kTrunnion; }

  // --- Tables ---
  bool OpenTables() override;
  void CloseTables() override;
  // The row of the type, execution, load and radius for the material, loosening the condition step by
  // step (the radius, the load, the material, the execution); the element takes over what a looser
  // step changed. False when no row was found.
  bool LookupRow();
  // The designation ("Цапфа 4-1-1-550 ВСт3сп5 ГОСТ 13716-73").
  std::string Designation() const;
  double Mass() const;
  // The dialog's lists of the current type's table: executions ("%i"), loads of the execution ("%g"),
  // radii of the execution and load, materials of the type; and the row's radius range.
  std::vector<std::string> ExecutionList() const;
  std::vector<std::string> LoadList() const;
  std::vector<std::string> RadiusList() const;
  std::vector<std::string> MaterialList() const;
  std::string RangeText() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(PivotParams)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 4; }
  bool CanBase(int base) const override;
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  bool Edit() override;
  std::unique_ptr<CElement> Clone() const override;
  void Assign(const Pivot13716& other);

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  void DrawTrunnion(Canvas& c, int view) const;
  void DrawHook(Canvas& c, int view) const;
  bool ListQuery(const std::string& condition) const;
  dt::reference ListDb() const { return IsTrunnion() ? trunnionDb_ : hookDb_; }
  dt::reference ListRelation() const { return IsTrunnion() ? trunnionList_ : hookList_; }

  dt::reference trunnionDb_ = 0, trunnionFull_ = 0, trunnionList_ = 0;
  dt::reference hookDb_ = 0, hookFull_ = 0, hookList_ = 0, hookMass_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
