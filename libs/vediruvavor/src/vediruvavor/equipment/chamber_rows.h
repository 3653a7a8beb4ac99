#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"

// The expansion chamber's catalogue rows (list file 22) and the block it stores with a placed
// chamber.

namespace vent::equip {

#pragma pack(push, 1)

// One record of the chamber table as read, its 25 columns in file order. The second "Qmin" column
// of the file is the maximum flow.
struct CamRecord {
  char Marka[30];
  double s1, h1, s2, h2, dL, s3, h3, dR, dR2min, dR2max;
  char Isp1[5], Isp2[5], Isp3[5];
  double Qmin, Qmax;
  char JPG_P1[50], JPG_V1[50], JPG_P2[50], JPG_V2[50], JPG_P3[50], JPG_V3[50];
  char idMarka[5];
  double m, p;
};
static_assert(sizeof(CamRecord) == 462);
static_assert(offsetof(CamRecord, Isp1) == 110);
static_assert(offsetof(CamRecord, JPG_P1) == 141);
static_assert(offsetof(CamRecord, idMarka) == 441);

// The 156-byte block of a placed chamber: the macro record and the chamber's own tail.
struct ChamberBlock {
  CElemMacro macro;
  char designation[30];
  std::int16_t execution;
  float inletSpigot;
  float outletWidth;
  float outletHeight;
  float outletSpigot;
  float bodyWidth;
  float bodyHeight;
  float bodyLength;
  float airFlow;
  float pressure;
  std::int16_t material;
  std::int16_t chartSetting;
};
static_assert(sizeof(ChamberBlock) == 156);
static_assert(offsetof(ChamberBlock, execution) == 114);
static_assert(offsetof(ChamberBlock, airFlow) == 144);
static_assert(offsetof(ChamberBlock, chartSetting) == 154);

#pragma pack(pop)

// Executions of a chamber: where its outlet sits.
inline constexpr std::int16_t kExecutionBack = 0;
inline constexpr std::int16_t kExecutionSide = 1;
inline constexpr std::int16_t kExecutionTop = 2;
inline constexpr std::int16_t kExecutionNone = -1;

// One usable (or not) execution of a table record, in memory only.
struct CSHCam {
  char designation[30] = {};  // "-" when the row is not usable
  double s1 = 0, h1 = 0;      // inlet: width or diameter, height (below 0.1 round)
  double dR = 0;              // inlet spigot length
  double s2 = 0, h2 = 0;      // outlet
  double dR2max = 0;          // outlet spigot length
  double s3 = 0, h3 = 0;      // body width C and height H
  double dL = 0;              // body length L
  std::int16_t execution = kExecutionNone;
  double qmin = 0, qmax = 0;  // m3/h
  char chart[252] = {};       // the characteristics file of this execution and flow kind
  std::int16_t spareWord = 0;
  std::uint8_t spareByte = 0;
  std::int32_t material = 0;
  double m = 0;
  double p = 0;

  std::string Designation() const;
  bool Usable() const { return execution != kExecutionNone; }
};

}  // namespace vent::equip
