#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vediruvavor/equipment/chamber_rows.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"

// Catalogue rows of the air distributors (grilles, list 21; ceiling diffusers, list 10) as the
// library reads them, and the blocks the grille and the diffuser store with their placed objects.

namespace vent::equip {

#pragma pack(push, 1)

// One row of the grille table (list 21). The second "Qmin" column is the upper bound of the flow.
struct CSHResh {
  char Marka[30];
  double s, h;    // duct side A x B
  double s1, h1;  // grille L x H
  double s2, h2;  // overall D x C
  double dL;
  char Potok[10];  // 0 exhaust, 1 supply, 2 both
  char Set[10];    // mounting variant 0, 1, 2 (any)
  char WP[10];     // placement 0 ceiling, 1 wall, 2 both
  char Cam[30];    // the matching expansion chamber; empty, "0", " " or " 0" for none
  double Smin, Smax, dAr;
  char IdMt[10];
  double Qmin, Qmax;
  char JPG[255];
  double m, p;
};
static_assert(sizeof(CSHResh) == 467);
static_assert(offsetof(CSHResh, Potok) == 86);
static_assert(offsetof(CSHResh, Cam) == 116);
static_assert(offsetof(CSHResh, Qmin) == 180);
static_assert(offsetof(CSHResh, m) == 451);

// One row of the ceiling diffuser table (list 10).
struct CSHPlaph {
  char MK[30];
  double D;   // neck diameter
  double h2;  // face width
  double s2;  // face height (below 0.1: a round face)
  double L;
  char Tip[10];
  char Set[10];  // placement
  char Cam[30];
  double Smin, Smax, dAr;
  char IdMt[10];
  double Qmin, Qmax;
  char JPG[255];
  double m, p;
};
static_assert(sizeof(CSHPlaph) == 433);

// The grille's stored block.
struct GrilleBlock {
  CElemMacro macro;  // its on-chamber byte always 0
  char designation[25];
  float D, C, L, H, dL;
  float flowPerGrille;
  char chamber[25];
  float totalFlow;
  std::int32_t count;
  float pressureLoss;
  float relativePressure;
  float freeArea;
  std::int16_t variant;
  std::int16_t chartSetting;
};
static_assert(sizeof(GrilleBlock) == 182);
static_assert(offsetof(GrilleBlock, D) == 109);
static_assert(offsetof(GrilleBlock, chamber) == 133);
static_assert(offsetof(GrilleBlock, variant) == 178);

// The diffuser's stored block; the macro record's thickness field carries the count.
struct DiffuserBlock {
  CElemMacro macro;
  char designation[40];
  std::int16_t variant;
  float D, C, dL;
  float flowPerDiffuser;
  char chamber[25];
  float totalFlow;
  std::int32_t count;
  float pressureLoss;
  float relativePressure;
  float freeArea;
  std::int16_t chartSetting;
};
static_assert(sizeof(DiffuserBlock) == 189);
static_assert(offsetof(DiffuserBlock, variant) == 124);
static_assert(offsetof(DiffuserBlock, chamber) == 142);
static_assert(offsetof(DiffuserBlock, chartSetting) == 187);

// The older diffuser block (read only): the macro record's thickness field holds the flow per
// diffuser, the variant word is in the older coding.
struct OldDiffuserBlock {
  CElemMacro macro;
  char designation[40];
  std::int16_t variant;
  float D, C, dL;
};
static_assert(sizeof(OldDiffuserBlock) == 138);

#pragma pack(pop)

// The variant word of the air distributors: flow kind + 10 x mounting variant + 100 x placement;
// a flow kind or placement of 2 (both) is stored as 0.
struct GrilleVariant {
  std::int16_t flow = 0;
  std::int16_t mounting = 0;
  std::int16_t placement = 0;
};
GrilleVariant DecodeGrilleVariant(int word);
std::int16_t EncodeGrilleVariant(int flow, int mounting, int placement);

// The chart values both distributor blocks carry: total flow, pressure loss, relative pressure, free
// area (the float bits as they are) and the chart setting.
template <class Block>
void PutChartValues(Block& b, const CElemData& d) {
  b.totalFlow = static_cast<float>(d.conn3.height);
  b.pressureLoss = d.density;
  b.relativePressure = d.rowScale;
  b.freeArea = d.rowT;
  b.chartSetting = d.conn3.axisCode;
}
template <class Block>
void TakeChartValues(const Block& b, CElemData& d) {
  d.conn3.height = b.totalFlow;
  d.density = b.pressureLoss;
  d.rowScale = b.relativePressure;
  d.rowT = b.freeArea;
  d.conn3.axisCode = b.chartSetting;
}

// A row's Cam names no chamber.
bool NoChamber(const std::string& cam);

// Face shape of a diffuser row by its face sizes D (width) and C (height).
enum class FaceShape { Round, Square, Rectangular };
FaceShape FaceShapeOf(double d, double c);

// A diffuser row as a grille row: Marka = MK, A = D, B = 0, L and D = h2, H and C = s2, dL = L,
// Potok = Tip, Set = "2", WP = the row's Set.
CSHResh GrilleRowOfDiffuser(const CSHPlaph& row);

}  // namespace vent::equip
