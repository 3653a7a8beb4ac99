#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element.h"
#include "ziru/base/working_copy.h"
#include "ziru/plugs/plug_records.h"

namespace ziru {

// What the two flange plugs share: a block whose first 72 bytes are a record of the plug's table
// (execution, pressure and bore first), the hatch after it, the table and its lookups, the views,
// base points and context menus.
class CPlug : public CElement {
 public:
  ~CPlug() override;

  int Isp() const { return Get<std::int32_t>(0); }
  void SetIsp(int isp) { Set<std::int32_t>(0, isp); }
  double Pu() const { return Get<float>(4); }
  void SetPu(double pu) { Set<float>(4, static_cast<float>(pu)); }
  int Du() const { return Get<std::int32_t>(8); }
  void SetDu(int du) { Set<std::int32_t>(8, du); }
  double HatchAngle() const { return Get<float>(72); }
  void SetHatchAngle(double v) { Set<float>(72, static_cast<float>(v)); }
  double HatchStep() const { return Get<float>(76); }
  void SetHatchStep(double v) { Set<float>(76, static_cast<float>(v)); }
  virtual bool ShowNames() const = 0;
  virtual void SetShowNames(bool on) = 0;

  // --- Tables ---
  bool OpenTables() override;
  void CloseTables() override;
  // The record of the execution for the wanted pressure and bore: the pressure class is the highest
  // at or below the wanted one (the lowest when all lie above), the row the one of the wanted bore in
  // that class (its first row when the bore is missing). Nothing changes without a row.
  bool LookupSizes();
  // Pressures of the execution ("%g"), bores of the execution and pressure ("%i").
  std::vector<std::string> PressureList() const;
  std::vector<std::string> BoreList() const;

  // --- CElement ---
  bool CanView(int view) const override {
    return view == 0 || view == 1 || view == 2 || view == 3 || view == 4 || view == 6 || view == 14;
  }
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 1; }
  int GetMenuId() const override;
  int GetPreviewKind() const override { return kPreviewGroup; }

  // Copies the base part, the block and the table handles (the working copy queries the edited
  // element's tables and never closes them).
  void AssignPlug(const CPlug& other);

 protected:
  // The plug's table and how its full relation is declared.
  virtual std::string TableFile() const = 0;
  virtual void DeclareFull() const = 0;

 private:
  template <typename T>
  T Get(std::size_t offset) const {
    T v;
    std::memcpy(&v, ExtraData() + offset, sizeof v);
    return v;
  }
  template <typename T>
  void Set(std::size_t offset, T v) {
    std::memcpy(ExtraData() + offset, &v, sizeof v);
  }

  dt::reference db_ = 0, fullRel_ = 0, listRel_ = 0;
  bool ownsTables_ = false;
};

// A plug whose block is its record `p` after the header: the record's size and bytes, its names
// switch, and the dialog on a working copy and the clone through AssignPlug. `Self` is the plug.
template <class Self, class Params>
class TPlug : public CPlug {
 public:
  Params p{};

  bool ShowNames() const override { return p.showNames != 0; }
  void SetShowNames(bool on) override { p.showNames = on ? 1 : 0; }
  int GetExtraSize() const override { return static_cast<int>(sizeof(Params)); }
  bool Edit() override { return EditOnWorkingCopy(static_cast<Self&>(*this)); }
  std::unique_ptr<CElement> Clone() const override { return CloneByAssign(static_cast<const Self&>(*this)); }
  void Assign(const Self& other) { AssignPlug(other); }

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }
};

}  // namespace ziru
