#pragma once

#include <cstddef>
#include <cstdint>

#include "vediruvavor/elements/elem_records.h"

// The silencers' catalogue rows (list files 29 and 30), the row record the element and the dialogs
// keep, the block a placed silencer stores, and the silencer code of the parameter block.

namespace vent::equip {

#pragma pack(push, 1)

// One row of the rectangular silencer table; the second "Qmin" column is the highest flow.
struct CSHSoundStop {
  char MK[40];
  char IspNaz[4], IspKon[4], IdMt[4];
  float M, Qmin, Qmax, dL, dL2, s, h, s3, h3, dAr;
  double p;
  char JPG[255];
};
static_assert(sizeof(CSHSoundStop) == 355);
static_assert(offsetof(CSHSoundStop, p) == 92);

// One row of the round silencer table: d in `s`, D in `s3`.
struct CSHSoundStop2 {
  char MK[40];
  char IspNaz[4], IspKon[4], Isp[4], IdMt[4];
  float M, Qmin, Qmax, dL, dL2, s, s3, dAr;
  double p;
  char JPG[255];
};
static_assert(sizeof(CSHSoundStop2) == 351);

struct CSHSoundStopCom {
  char MK[40];
  std::int32_t purpose;
  std::int32_t design;
  std::int32_t variant;
  std::int32_t material;
  float mass;
  float qmin;
  float qmax;
  float L;
  float L1;
  float A;   // round: d
  float B;   // round: 0
  float A1;  // round: D
  float B1;  // round: 0
  float freeArea;
  float price;
  char JPG[255];
};
static_assert(sizeof(CSHSoundStopCom) == 355);
static_assert(offsetof(CSHSoundStopCom, freeArea) == 92);

struct SilencerBlock {
  CElemMacro macro;
  CSHSoundStopCom row;
  double flow;
  std::int32_t velocity;
  std::uint8_t zero[9];
};
static_assert(sizeof(SilencerBlock) == 460);
static_assert(offsetof(SilencerBlock, flow) == 439);

#pragma pack(pop)

// Round executions kept in the variant: coaxial, off-axis, a row offering both, and such a row with
// coaxial or off-axis chosen.
inline constexpr int kCoaxial = 0, kOffAxis = 1, kBothWays = 2, kBothCoaxial = 20, kBothOffAxis = 21;
inline constexpr int kFirstDesignText = 2653;  // "Трубчатый" ... "Пластинчатый"
inline constexpr int kDesignCount = 4;

// No selection: purpose and design -1.
CSHSoundStopCom EmptySilencerRow();
bool IsOffAxisVariant(int variant);
// The leading digits of a catalogue text cell; 0 without any.
int SilencerCellNumber(const char* text, std::size_t size);
CSHSoundStopCom SilencerRowOf(const CSHSoundStop& row);
CSHSoundStopCom SilencerRowOf(const CSHSoundStop2& row);

void EncodeSilencerCode(CElemData& block, int purpose, int design, int variant);
void DecodeSilencerCode(std::int16_t code, int& purpose, int& design, int& variant);
// The row into the block; flow and velocity only when neither is -1.
void SilencerRowToParams(CElemData& block, const CSHSoundStopCom& row, double flow, int velocity);
void SilencerParamsToRow(CSHSoundStopCom& row, double& flow, int& velocity, const CElemData& block);
// What the view allows (and the codes it forces): the axis change, turning and rotating.
void SilencerViewRules(CElemData& block, bool& rotate, bool& turn, bool& axis);

}  // namespace vent::equip
