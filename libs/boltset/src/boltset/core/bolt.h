#pragma once

#include <string>
#include <vector>

#include "boltset/core/fastener_thing.h"

// The bolt with hexagon head of OST 26-2037-96 (command 4002).

namespace boltset {

inline constexpr const char* kBoltTable = "_2037.loa";
inline constexpr const char* kBoltLengthTable = "_2037Len.loa";
inline constexpr const char* kBoltMassTable = "_2037m.loa";

class TBolt : public TThreadedFastener<BoltPart, kAttrBolt, true> {
 public:
  void Create() override;
  void CreateFromParam(const fAnyThingParam& param) override;
  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t Recalc() override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& object) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double d) override;
  std::int32_t GetMenuId() override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t GetHotPoint(HotPointRecord& record, std::int32_t index) override;
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override;
  std::int32_t SetNearestDiameter(double x) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  double RemainingLength(double x) override;
  bool FitLength(double p1, double p2, double p3) override;

  // The first listed length within 1 of x becomes L; false when none.
  bool SetNearestLength(double x);


 private:
  double Smooth() const override { return Part().length - Part().thread; }
  double NutEndThread() const override { return Part().thread; }
  double FarEndThread() const override { return 0.0; }  // the head's end
  void ReadDiameters();
  // The header column of d in a table whose first row lists the diameters; -1 when none.
  static int HeaderColumn(const std::vector<double>& header, double d, std::size_t limit);
  void ReadLengths();
  void DrawView();
  void DrawShank(int s);
  void DrawHeadAcrossFlats(int s);
  void DrawHeadAcrossCorners(int s);
  void DrawHeadVariant4(int s);
  void DrawHexagon();
  void DrawCrossHoleAlongAxis();
  double AcrossCorners() const;

};

}  // namespace boltset
