#pragma once

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/steep_bend.h"
#include "valvia/fittings/steep_bend_common.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {

// How one steep bend to the 2001 standard differs from the other in its data: the table and its
// layout, the first row, and what the specification shows.
template <class Params>
struct SteepBend01Kind {
  const char* table;         // the .loa file
  void (*columns)();         // lays out the relation's columns
  void (*init)(Params&);     // the record before any row is read (also the preview's)
  int rowSize;               // the table's columns in bytes, the head of the record
  bool resetsRelation;       // each query starts the relation over first
  int standard;              // the standard number shown in the specification (0: none)
};

// The columns both first rows share: the masses of the four angles (m3 the 90° one), the hatch, and
// the 90° bend chosen.
template <class Params>
void InitSteepBend01Tail(Params& p, const char* m1, const char* m2, const char* m3, const char* m4) {
  CopyFixed(p.m1, sizeof p.m1, m1);
  CopyFixed(p.m2, sizeof p.m2, m2);
  CopyFixed(p.m3, sizeof p.m3, m3);
  CopyFixed(p.m4, sizeof p.m4, m4);
  p.hatchAngle = 45, p.hatchStep = 2;
  p.angle = 90;
  CopyFixed(p.mass, sizeof p.mass, m3);
}

// The steep bends of types 3D and 2D to the 2001 standard: a table row by size, the pipeline fit to
// the nearest row, the mass of the chosen angle and the specification row. A kind overrides how the
// size query reads, which near row wins and how the mass follows from the row.
template <class Params>
class TSteepBend01 : public TSteepBend<Params> {
 public:
  bool GetBasePos(int index, BasePosition& position) override {
    return SteepBendBasePos(rec_, this->GetView(), index, position);
  }
  int GetMenuId() const override { return ids::kOtvod01Menu; }

  bool FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                     std::uint8_t byOuterDiameter) override {
    std::vector<unsigned char> row(static_cast<std::size_t>(kind_->rowSize));
    const std::string exact = byOuterDiameter ? platform::Sprintf("di = %g && s = %g", double{d}, double{s})
                                              : platform::Sprintf("pass = %g && s = %g", double{dy}, double{s});
    bool taken = Query(exact) && valvia::ReadRow(Db(), rel_, row.data(), kind_->rowSize);
    if (taken) {
      std::memcpy(&rec_, row.data(), row.size());
    } else {
      const double lo = double{s} - ds, hi = double{s} + ds;
      const std::string near =
          byOuterDiameter ? platform::Sprintf("di >= %g && di <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                              double{d} + dnTolerance, lo, hi)
                          : platform::Sprintf("pass = %g && s >= %g && s <= %g", double{dy}, lo, hi);
      if (!Query(near)) return false;
      Nearest nearest;
      while (valvia::ReadRow(Db(), rel_, row.data(), kind_->rowSize)) {
        Params r{};
        std::memcpy(&r, row.data(), row.size());
        if (!TakesNearer(r, dy, s, nearest)) continue;
        std::memcpy(&rec_, row.data(), row.size());
        taken = true;
      }
      if (!taken) return false;
    }
    SetMassText(rec_.angle, rec_);
    return true;
  }

  void DrawPreview(int view) override {
    constexpr int kMark = 5;
    DrawSteepBendPreview(*this, rec_, kind_->init, view, kMark);
  }

  bool FillSpcObject() override {
    constexpr int kValueInt = 3;
    constexpr int kValueReal = 6;
    HostServices& host = Services();
    const int c = GetSpcNameColumn();
    host.SetSpcValue(c, 3, rec_.angle, kValueInt);
    const bool first = std::trunc(rec_.n) == 1;
    host.SetSpcItemOn(c, 5, first);
    host.SetSpcItemOn(c, 6, first);
    if (first) host.SetSpcValue(c, 5, 1, kValueInt);
    host.SetSpcValue(c, 7, rec_.di, kValueReal);
    host.SetSpcValue(c, 9, rec_.s, kValueReal);
    if (kind_->standard != 0) host.SetSpcValue(c, 11, kind_->standard, kValueInt);
    host.SetSpcMassText(MassText());
    return true;
  }

  // The row of the record's size; false (record kept) without one.
  bool ReadRow() {
    std::vector<unsigned char> row(static_cast<std::size_t>(kind_->rowSize));
    if (!Query(RowCondition()) || !valvia::ReadRow(Db(), rel_, row.data(), kind_->rowSize)) return false;
    std::memcpy(&rec_, row.data(), row.size());
    SetMassText(rec_.angle, rec_);
    return true;
  }

  // The mass text of the angle from a row.
  virtual void SetMassText(int angle, const Params& row) = 0;
  std::string MassText() const { return ReadFixed(rec_.mass, sizeof rec_.mass); }
  using TSteepBend<Params>::Db;

 protected:
  // What the nearest-row search keeps between rows.
  struct Nearest {
    double best = 1000;
    double bestWall = 10000;
  };

  explicit TSteepBend01(const SteepBend01Kind<Params>& kind) : kind_(&kind) {
    kind_->init(rec_);
    bool ok = table_.Connect(kind_->table);
    if (ok) {
      rel_ = table_.AddRelation(kind_->columns);
      ok = rel_ != 0;
    }
    this->SetValid(ok);
  }

  // The condition of the record's own size, in the table's column order.
  virtual std::string RowCondition() const = 0;
  // Whether a row of the near query replaces the one taken so far.
  virtual bool TakesNearer(const Params& row, float dy, float s, Nearest& nearest) const = 0;

  void SetMass(const std::string& text) { CopyFixed(rec_.mass, sizeof rec_.mass, text); }
  // The mass of a bend of the angle from the 90° mass of its row (the table weighs 90° bends of type
  // 2); false for an angle without a rule.
  static bool MassOfAngle(int angle, double mass90, double& value) {
    switch (angle) {
      case 45:
        value = mass90 * 0.5;
        return true;
      case 60:
        value = std::trunc(mass90 * 100 * 2 / 3) * 0.01;
        return true;
      case 90:
        value = mass90;
        return true;
      case 180:
        value = mass90 * 2;
        return true;
      default:
        return false;
    }
  }

  using TSteepBend<Params>::rec_;
  using TSteepBend<Params>::table_;
  using TSteepBend<Params>::rel_;

 private:
  bool Query(const std::string& condition) {
    return (!kind_->resetsRelation || ResetRelation(Db(), rel_)) && SetCondition(Db(), rel_, condition);
  }

  const SteepBend01Kind<Params>* kind_;
};

}  // namespace valvia
