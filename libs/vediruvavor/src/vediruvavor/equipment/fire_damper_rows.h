#pragma once

#include <cstddef>
#include <cstdint>

#include "vediruvavor/elements/elem_records.h"

// The fire dampers' catalogue rows (list files 27 and 28, packed in column order), the common row
// the dialogs and the element keep a damper in, and the block a placed damper stores.

namespace vent::equip {

#pragma pack(push, 1)

// What every fire damper row begins with (212 bytes): the mark, purpose, kind, fire classes,
// temperature, material, drive, flows, losses and mass.
struct StopFireHead {
  char MK_STOP[40];
  float nIsp, nSet, nFire025, nFire05, nFire1, nFire2;
  char To[40];
  float Mat, nMotor;
  char MK_Motor[80];
  float Min_Work, Max_Work, Min_Less, Max_Less, m;
};
static_assert(sizeof(StopFireHead) == 212);

// One row of the rectangular fire damper table.
struct CSHStopFire : StopFireHead {
  float A, B, L, L1;
  float price;
  char JPG[255];
};
static_assert(sizeof(CSHStopFire) == 487);

// One row of the round fire damper table: D between B and L.
struct CSHStopFire2 : StopFireHead {
  float A, B, D, L, L1;
  float price;
  char JPG[255];
};
static_assert(sizeof(CSHStopFire2) == 491);

// The row both damper types are kept in: the section (round: D and 0; rectangular: A and B), then
// the housing sizes (section at 212, picture at 240).
struct CRecordSFX : StopFireHead {
  float size1, size2;
  float A, B, L, L1;
  float price;
  char JPG[255];
};
static_assert(sizeof(CRecordSFX) == 495);

// The stored block of a placed fire damper.
struct FireDamperBlock {
  CElemMacro macro;
  std::int32_t fireIndex;
  std::int32_t flow;
  float pressureLoss;
  std::int32_t curve;
  CRecordSFX row;
};
static_assert(sizeof(FireDamperBlock) == 595);
static_assert(sizeof(CElemMacro) + 4 * sizeof(std::int32_t) == 100);

#pragma pack(pop)

// Installation kinds (nSet), drive kinds (nMotor) and fire-resistance classes.
inline constexpr int kInstallAny = 0, kInstallHorizontal = 1, kInstallVertical = 2;
inline constexpr int kInstallKinds = 3, kDriveKinds = 5, kFireClasses = 4;
inline constexpr int kFirstInstallText = 2605;  // "Произвольная", "Горизонтальная", "Вертикальная"
inline constexpr int kFirstDriveText = 2610;    // "Тепловой предохранитель" ... "Пневматический привод"
inline constexpr const char* kFireClassTexts[kFireClasses] = {"0.25", "0.5", "1", "2"};

// An empty row: no purpose (nIsp -1).
CRecordSFX EmptySFX();
bool IsEmptySFX(const CRecordSFX& row);
CRecordSFX SFXOf(const CSHStopFire& row);
CRecordSFX SFXOf(const CSHStopFire2& row);
// The flag of fire class 0-3 in the row; 0 for another index.
float FireFlag(const CRecordSFX& row, int fireClass);

// The row into the parameter block, and back.
void ApplyStopFireRow(CElemData& block, const CRecordSFX& row);
void StopFireRowFromBlock(CRecordSFX& row, const CElemData& block);
// The installation kind kept in the block (the row's float in the block's last four bytes).
float BlockInstallKind(const CElemData& block);

// Whether a duct direction suits the installation kind.
bool StopFireAngleFits(double angle, int kind);
// Whether a connection with link code `link` and direction `angle` suits the kind.
bool StopFireConnectionFits(bool elevation, int link, int kind, double angle);

}  // namespace vent::equip
