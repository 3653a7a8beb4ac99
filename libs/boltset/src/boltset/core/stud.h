#pragma once

#include <string>
#include <vector>

#include "boltset/core/fastener_thing.h"

// The threaded stud of flange joints: OST 26-2039-96 with a screwed-in end (kind 1, command 4007)
// and OST 26-2040-96 with nut threads on both ends, type I or type II (kind 2, command 4008).

namespace boltset {

enum StudKind : std::int16_t { kStud2039 = 1, kStud2040 = 2 };

class Shpilka : public TThreadedFastener<StudPart, kAttrStud, false> {
 public:
  explicit Shpilka(std::int16_t kind = kStud2040);

  void Create() override;
  void CreateFromParam(const fAnyThingParam& param) override;
  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t Recalc() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& group) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double d) override;
  std::int32_t GetMenuId() override;
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t GetHotPoint(HotPointRecord& record, std::int32_t index) override;
  std::int32_t SetNearestDiameter(double x) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  bool ParseParams(const std::string& text) override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  double RemainingLength(double x) override;
  bool FitLength(double ha, double hb, double packet) override;

  // The first listed length within 2 of x becomes L; false when none. Recalculates either way.
  bool SetNearestLength(double x);

  // Takes the thread of this pitch at its diameter, coarse or fine, when its table has it; false,
  // and the stud unchanged, when it has not.
  bool TakePitch(double pitch);
  double Pitch() const { return Part().pitch; }

  void SetVariant(std::int32_t v) { block_.common.variant = v; }
  // 1 to 3: which tables serve the stud (3 for OST 26-2039-96, else its type).
  int TableVariant() const;
  std::string MainTable() const;
  std::string LengthTable() const;
  std::string MassTable() const;
  int MainFields() const;
  int LengthFields() const;

 private:
  void SetDefaults(std::int16_t kind);
  double ReadLengths();
  // b1 for a row's nut-end length b and main-table row.
  double ScrewEndFor(double b, double column9) const;
  // The smooth part between the two threads.
  double Smooth() const override;
  double NutEndThread() const override { return Part().nutEnd; }
  double FarEndThread() const override { return Part().screwEnd; }
  double Total() const;  // the drawn length: L + b1 for OST 26-2039-96
  void DrawHalf(int s, bool outline);
  void DrawThreadLines(int s, double total);
  void DrawTypeIIShank(int s);
  void DrawTop(bool outline);
  void DrawSideView(bool outline);

  std::int16_t kind_;
  double column9_ = 0;  // b1 of design variant 2 of type II
};

}  // namespace boltset
