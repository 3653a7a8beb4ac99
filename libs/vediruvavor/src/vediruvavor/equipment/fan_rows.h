#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "hostapi/record_bytes.h"

// Catalogue rows of the fan tables as the library reads them (packed, in column order) and the
// blocks the fans store with their placed objects.

namespace vent::equip {

// The columns every fan table has from the motor on (motor, power, speed, working ranges, mass) and
// at its end (price, characteristic picture), declared once for the packed rows below.
#define VENT_FAN_MOTOR_COLUMNS \
  char MK_Motor[40];           \
  float P, n, Min_Work, Max_Work, Min_Pres, Max_Pres, m
#define VENT_FAN_PRICE_COLUMNS \
  float price;                 \
  char JPG[255]

#pragma pack(push, 1)

// One row of the axial fan table (list file 23). "H" is the overall length along the axis and "L"
// the fan's height from its base to the top.
struct CRecordVentOs {
  char MK_VENT[40];
  float kIsp, kNazn, Mat, N_Vent, N_lop, t0;
  VENT_FAN_MOTOR_COLUMNS;
  char tip_vizol[40];
  float kol_vizol;
  float H, D, L, B;
  VENT_FAN_PRICE_COLUMNS;
};
static_assert(sizeof(CRecordVentOs) == 451);
static_assert(offsetof(CRecordVentOs, H) == 176);
static_assert(offsetof(CRecordVentOs, JPG) == 196);

// The stored block of the axial, roof and duct fans: the macro record, connection 3's width and
// height (the duty point's air flow and pressure) and the whole catalogue row.
template <class Row>
struct FanBlock {
  CElemMacro macro;
  float conn3Width;
  float conn3Height;
  Row row;
};
using AxialFanBlock = FanBlock<CRecordVentOs>;
static_assert(sizeof(AxialFanBlock) == 543);

// One row of the roof fan table (list file 24) after the swap of columns 2 and 3: offset 40 holds
// the air discharge code (0 side, 1 top), offset 44 the purpose, as the axial fan's row has them.
struct CRecordVentRoof {
  char MK_VENT[40];
  float Vbros, kNazn, Mat, N_Vent, N_lop, t0;
  VENT_FAN_MOTOR_COLUMNS;
  float H, H2, H1, D, D1, D2, d;
  VENT_FAN_PRICE_COLUMNS;
};
static_assert(sizeof(CRecordVentRoof) == 419);
static_assert(offsetof(CRecordVentRoof, d) == 156);

using RoofFanBlock = FanBlock<CRecordVentRoof>;
static_assert(sizeof(RoofFanBlock) == 511);

// One row of the rectangular duct fan table (list file 25).
struct CRecordVentCnl {
  char MK_VENT[40];
  float kNazn, Orient, Mat, N_Vent, N_lop, t0;
  VENT_FAN_MOTOR_COLUMNS;
  float L, A, B;
  VENT_FAN_PRICE_COLUMNS;
};
static_assert(sizeof(CRecordVentCnl) == 403);

// One row of the round duct fan table (list file 26).
struct CRecordVentCnl2 {
  char MK_VENT[40];
  float kNazn, Set, Orient, Mat, N_Vent, N_lop, t0;
  VENT_FAN_MOTOR_COLUMNS;
  float L, L1, L2, L3, L4, d, D, A;
  VENT_FAN_PRICE_COLUMNS;
};
static_assert(sizeof(CRecordVentCnl2) == 427);
static_assert(offsetof(CRecordVentCnl2, L) == 136);
static_assert(offsetof(CRecordVentCnl2, JPG) == 172);

using RectDuctFanBlock = FanBlock<CRecordVentCnl>;
static_assert(sizeof(RectDuctFanBlock) == 495);
using RoundDuctFanBlock = FanBlock<CRecordVentCnl2>;
static_assert(sizeof(RoundDuctFanBlock) == 519);

// One row of the radial fan table (list file 15).
struct CRecordVentRad {
  char MK_VENT[40];
  float kIsp, kNazn, Mat, N_Vent, N_lop, t0;
  VENT_FAN_MOTOR_COLUMNS;
  char tip_vizol[40];
  float kol_vizol;
  float Dir_Rot;
  float R[7];  // casing positions 0, 45, 90, 135, 180, 270, 315 for right rotation (above 0.5: offered)
  float L[7];  // the same for left rotation
  float dims[9];  // d, s2, h2, h, _H, D, a1, b1, L
  VENT_FAN_PRICE_COLUMNS;
};
static_assert(sizeof(CRecordVentRad) == 531);
static_assert(offsetof(CRecordVentRad, dims) == 236);
static_assert(offsetof(CRecordVentRad, JPG) == 276);

// The nine dimensions of a radial fan, in the order of its row.
enum RadDim { kRadD1 = 0, kRadS2, kRadH2, kRadH, kRadHH, kRadD, kRadA1, kRadB1, kRadL, kRadDims };

// The radial fan's chosen catalogue data, kept with the element and in its macro record.
struct CParamVentRad {
  char size[40];
  std::int16_t design;
  std::int16_t purpose;
  std::int16_t material;
  float fanNumber;
  char motor[40];
  float power;
  float speed;
  std::int32_t flow;
  std::int32_t pressure;
  char isolator[40];
  std::int16_t isolatorCount;
  std::uint8_t direction;  // 1 left, 0 right
  std::int16_t casingAngle;
  float supportHeight;
  float conn1X, conn1Y;
  float mountHeight;
  float dims[9];
};
static_assert(sizeof(CParamVentRad) == 203);
static_assert(offsetof(CParamVentRad, casingAngle) == 149);
static_assert(offsetof(CParamVentRad, dims) == 167);

// Key points of the casing view: connection 2's offsets from connection 1 first, then the outline's
// corners and bounding box (the rest of the 41 values is reserved).
struct RadGeometry {
  float conn2Horizontal;
  float conn2Vertical;
  float points[39];
};
static_assert(sizeof(RadGeometry) == 164);

// The radial fan's own macro record.
struct RadialFanBlock {
  double x, y, z;
  float angle;
  std::int16_t rotation;
  std::int16_t axis;
  std::int16_t anchor;
  char baseName[20];
  float price;
  float weight;
  CParamVentRad sel;
  RadGeometry geometry;
};
static_assert(sizeof(RadialFanBlock) == 429);
static_assert(offsetof(RadialFanBlock, sel) == 62);

#pragma pack(pop)

#undef VENT_FAN_MOTOR_COLUMNS
#undef VENT_FAN_PRICE_COLUMNS

// The bytes of a fan's block.
template <class Row>
std::vector<std::uint8_t> FanBlockBytes(const CElemMacro& macro, const CElemData& data, const Row& row) {
  return dt::RecordBytes<FanBlock<Row>>([&](FanBlock<Row>& block) {
    block.macro = macro;
    block.conn3Width = static_cast<float>(data.conn3.width);
    block.conn3Height = static_cast<float>(data.conn3.height);
    block.row = row;
  });
}

// A stored block of exactly its size (ReadStored refuses any other before); false otherwise.
template <class Row>
bool TakeFanBlock(std::span<const std::uint8_t> bytes, FanBlock<Row>& out) {
  if (bytes.size() != sizeof out) return false;
  std::memcpy(&out, bytes.data(), sizeof out);
  return true;
}

template <class Row>
void RestoreConn3(const FanBlock<Row>& block, CElemData& data) {
  data.conn3.width = block.conn3Width;
  data.conn3.height = block.conn3Height;
}

// The table delivers column 2 (purpose) before column 3 (discharge): every roof row is swapped.
void SwapRoofCodes(CRecordVentRoof& row);

// A fixed text field of a row as a string (up to its first zero).
std::string FieldText(const char* field, std::size_t size);
// A catalogue text field as the library shows it (the tables hold Windows-1251).
std::string ShownField(const char* field, std::size_t size);
// Copies a text into a fixed field, cut to the field and always terminated.
void SetFieldText(char* field, std::size_t size, const std::string& text);

}  // namespace vent::equip
