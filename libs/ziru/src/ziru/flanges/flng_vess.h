#pragma once

#include <memory>
#include <string>

#include "ziru/base/element.h"
#include "ziru/flanges/flange_rows.h"
#include "ui/combobox.h"

namespace ziru {

// Vessel flanges (commands 20, 23 and 24): GOST 28759.2/.3/.4-90, 13.620-73... and Н11-1... by the
// creation kind, in five views (0 main, 1 section, 4 left, 6 right, 14 hole layout). The manholes
// use kinds 11 and 13620 as parts (part mode): SetPartMode, the row's keys, LookupFlange, Draw view 0.
class CFlngVess : public CElement {
 public:
  explicit CFlngVess(std::uint32_t kind);
  ~CFlngVess() override;

  FlangeParams p{};

  std::uint32_t Kind() const { return p.kind; }
  bool Is28759() const { return p.kind == kFlangeKind28759; }
  FlngRow28759 Row28759() const;
  void SetRow28759(const FlngRow28759& row);
  FlngRow13620 Row13620() const;
  void SetRow13620(const FlngRow13620& row);
  // The standard text of a FlngRow13620 (UTF-8) and its code (kGost*, 0 for another text).
  std::string GostText() const;
  static int GostCode(const FlngRow13620& row);
  // GOST 28759 part 2, 3 or 4 of the row (0 for another number).
  static int Part28759(float gost);
  std::string Material() const;
  void SetMaterial(const std::string& text);

  void SetDefaultRow();
  void SetPreviewRow();
  // A 28759.2 row as the FlngRow13620 it is drawn and shown as.
  static FlngRow13620 AsRow13620(const FlngRow28759& row);
  // f1 (which 1) the step of the sealing face at the bore, f2 (2) the raised face's height.
  static double FaceOffset(std::uint32_t kind, const FlngRow28759& r28, const FlngRow13620& r13, int which);

  // --- Part mode (the flange as a part of a manhole) ---
  bool PartMode() const { return partMode_; }
  void SetPartMode(bool on) { partMode_ = on; }
  bool Annotate() const { return annotate_; }
  void SetAnnotate(bool on) { annotate_ = on; }

  // --- Tables ---
  bool OpenTables() override;
  void CloseTables() override;
  // Looks the row up by its keys (pressure at least the asked one unless exact); false without a
  // main row, which then leaves the row as it was, or without its mass row.
  bool LookupFlange(bool exact);
  bool MainRowFound() const { return mainFound_; }
  void FillPerformList(ui::TComboBox& combo) const;
  bool FillValueList(ui::TComboBox& combo, bool pressures);
  bool FillMaterialList(ui::TComboBox& combo) const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(FlangeParams)); }
  bool CanView(int view) const override;
  void SetSection(bool section) override { p.dimensions = section ? 1 : 0; }
  bool CanBase(int base) const override;
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 1; }
  int GetMenuId() const override;
  void AfterLoad() override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  bool Edit() override;
  std::unique_ptr<CElement> Clone() const override;
  void Assign(const CFlngVess& other);
  // The name of the kind (4758, 4759 or 4760).
  std::string KindName() const;
  std::string GetName() const override { return KindName(); }

  // The neck fillet of the last main view drawn: centre, tangent points on the plate and on the neck.
  struct Fillet {
    double cx = 0, cy = 0, t1x = 0, t1y = 0, t2x = 0, t2y = 0;
  };
  const Fillet& LastFillet() const { return fillet_; }

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  bool ConditionFor(std::string& condition, bool exact) const;

  dt::reference mainDb_ = 0, matDb_ = 0, masDb_ = 0;
  dt::reference mainRel_ = 0, matRel_ = 0, masRel_ = 0;
  bool ownsTables_ = false;
  bool annotate_ = true;
  bool partMode_ = false;
  bool mainFound_ = false;
  mutable Fillet fillet_;
};

}  // namespace ziru
