#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex1/exports.h"

// The parameter records of members and joints: packed, little-endian, of fixed size. The same bytes
// are a macro object's parameter block, a default kept in girdex.cfg and a dialog's work copy, so
// the layouts are file formats. Texts are zero-terminated Windows-1251 bytes.

namespace girdex1 {

#pragma pack(push, 1)

// The header of every joint's parameter block.
struct GIRDEX1_API UnitBaseStruct {
  char designation[50];
  double id;
  float boltDiameter;
  float size2;
  float size3;
  float attachX;
  float attachY;
  double leaderDx;
  double leaderDy;
  double shelfDx;
  std::uint8_t version;

  // Designation "Узел 1", a new id, bolt 20 and both sizes 1.5 times it, version 0; the attach point
  // and the leader offsets are left as they are.
  void Init();
  // Designation, bolt diameter, sizes and version; not the id, attach point or leader. Returns the
  // version copied.
  std::uint8_t Assign(const UnitBaseStruct& other);
};
static_assert(sizeof(UnitBaseStruct) == 103);
static_assert(offsetof(UnitBaseStruct, id) == 50);
static_assert(offsetof(UnitBaseStruct, boltDiameter) == 58);
static_assert(offsetof(UnitBaseStruct, attachX) == 70);
static_assert(offsetof(UnitBaseStruct, leaderDx) == 78);
static_assert(offsetof(UnitBaseStruct, shelfDx) == 94);
static_assert(offsetof(UnitBaseStruct, version) == 102);

// The cross joint's own record.
struct GIRDEX1_API CrosUnitStruct {
  float cutFrom;
  float cutTo;
  float cutGap;
  std::int32_t boltCount;

  CrosUnitStruct();
  void Assign(const CrosUnitStruct& other);
};
static_assert(sizeof(CrosUnitStruct) == 16);

// The butt joint's own record.
struct GIRDEX1_API JointStruct {
  float gap;
  std::int32_t holes;
  std::int32_t arrangement;  // 1 one row, 2 two rows, 3 staggered, 4 staggered with rows swapped
  float a1;
  float a2;
  float pitch;
  float plateThickness;
  std::uint16_t angleGost;
  float angleHeight, angleWidth, angleThickness, angleRadius, angleRadius2;
  std::uint8_t formed[53];  // geometry of the formed joint
  std::int32_t boltCount;
  std::int32_t plateSteel;
  char plateMarking[20];
  float sizeChoice;
  char plateDesignation[20];
  char angleDesignation[20];
  char angleMarking[20];
  std::int32_t angleSteel;
  std::uint8_t formedValues[16];

  void Init();
};
static_assert(sizeof(JointStruct) == 215);
static_assert(offsetof(JointStruct, angleGost) == 28);
static_assert(offsetof(JointStruct, angleHeight) == 30);
static_assert(offsetof(JointStruct, formed) == 50);
static_assert(offsetof(JointStruct, boltCount) == 103);
static_assert(offsetof(JointStruct, plateMarking) == 111);
static_assert(offsetof(JointStruct, sizeChoice) == 131);
static_assert(offsetof(JointStruct, angleMarking) == 175);
static_assert(offsetof(JointStruct, angleSteel) == 195);
static_assert(offsetof(JointStruct, formedValues) == 199);

// The spider joint's own record.
struct GIRDEX1_API SpiderStruct {
  float plateThickness;
  std::int32_t holesUpper;
  std::int32_t holesLower;
  std::int32_t holesMiddle;
  float pitchUpper;
  float pitchLower;
  float pitchMiddle;
  float gapUpper;
  float gapLower;
  std::uint8_t spare1[8];
  float boltUpper;
  float boltLower;
  std::uint8_t spare2[16];
  double cutPointX[4];
  double cutPointY[4];
  float edgeMiddle;
  float plateLeft, plateRight, plateTop, plateBottom;
  std::uint8_t middleMark[34];
  std::int32_t boltsUpper;
  std::int32_t boltsLower;
  std::int32_t boltsMiddle;
  std::int32_t plateSteel;
  char plateMarking[20];
  char plateDesignation[20];
  float spare3[2];

  void Init();
};
static_assert(sizeof(SpiderStruct) == 250);
static_assert(offsetof(SpiderStruct, boltUpper) == 44);
static_assert(offsetof(SpiderStruct, cutPointX) == 68);
static_assert(offsetof(SpiderStruct, cutPointY) == 100);
static_assert(offsetof(SpiderStruct, edgeMiddle) == 132);
static_assert(offsetof(SpiderStruct, middleMark) == 152);
static_assert(offsetof(SpiderStruct, boltsUpper) == 186);
static_assert(offsetof(SpiderStruct, plateMarking) == 202);
static_assert(offsetof(SpiderStruct, plateDesignation) == 222);
static_assert(offsetof(SpiderStruct, spare3) == 242);

// The shoe joint's own record.
struct GIRDEX1_API ShoeUnitStruct {
  float plateWidth;
  float plateHeight;
  float centreOffset;
  float weldLeg;
  float holeDiameter;
  float holeDistance;
  float ribThickness;
  float gussetThickness;
  std::uint8_t offsetLeft;
  std::int32_t gussetSteel;
  std::int32_t ribSteel;
  char marking[50];
  std::int32_t plateSteel;

  ShoeUnitStruct();
  void Assign(const ShoeUnitStruct& other);
};
static_assert(sizeof(ShoeUnitStruct) == 95);
static_assert(offsetof(ShoeUnitStruct, offsetLeft) == 32);
static_assert(offsetof(ShoeUnitStruct, gussetSteel) == 33);
static_assert(offsetof(ShoeUnitStruct, marking) == 41);
static_assert(offsetof(ShoeUnitStruct, plateSteel) == 91);

// The shoe joint's record per member.
struct GIRDEX1_API ShoeProfileStruct {
  std::int32_t jointEnd;  // 1 the member's first point, 2 its second
  double boltDiameter;
  std::int32_t holes;
  float cutSize;
  float endDistance;
  std::int32_t arrangement;
  float a1;
  float a2;
  float pitch;
  std::int32_t bolts;

  void Init();
  void Assign(const ShoeProfileStruct& other, bool withEnd);
};
static_assert(sizeof(ShoeProfileStruct) == 44);
static_assert(offsetof(ShoeProfileStruct, boltDiameter) == 4);
static_assert(offsetof(ShoeProfileStruct, holes) == 12);
static_assert(offsetof(ShoeProfileStruct, bolts) == 40);

// The gusset joints' record per member.
struct GIRDEX1_API FashionStruct {
  float boltDiameter;
  std::int32_t holes;
  float endDistance;  // signed
  float cutSize;
  std::int32_t arrangement;
  float a1;
  float a2;
  float pitch;
  std::int32_t jointEnd;
  std::int32_t bolts;

  void Init();
  void Assign(const FashionStruct& other, bool withEnd);
};
static_assert(sizeof(FashionStruct) == 40);
static_assert(offsetof(FashionStruct, jointEnd) == 32);

// The gusset plate's marking and designation.
struct GIRDEX1_API FashionBaseStruct {
  char plateMarking[20];
  char plateDesignation[20];

  void Init();
};
static_assert(sizeof(FashionBaseStruct) == 40);

// The connecting angle of the butt gusset joint.
struct GIRDEX1_API FashionJointStruct {
  char angleDesignation[20];
  char angleMarking[20];
  std::int32_t angleSteel;
  std::uint16_t angleGost;
  float angleHeight, angleWidth, angleThickness, angleRadius, angleRadius2;
  std::uint8_t memberFlags[2];
  float lengthFirst;          // along the first joined member (computed)
  float lengthSecond;         // along the second
  std::int32_t firstMember;   // index of the first joined member
  std::int32_t secondMember;
  float bendRadius;
  float massPerMetre;
  float memberInset;          // thickness minus marking offset of the member last evaluated

  void Init();
};
static_assert(sizeof(FashionJointStruct) == 96);
static_assert(offsetof(FashionJointStruct, angleGost) == 44);
static_assert(offsetof(FashionJointStruct, angleHeight) == 46);
static_assert(offsetof(FashionJointStruct, memberFlags) == 66);
static_assert(offsetof(FashionJointStruct, lengthFirst) == 68);
static_assert(offsetof(FashionJointStruct, firstMember) == 76);
static_assert(offsetof(FashionJointStruct, secondMember) == 80);
static_assert(offsetof(FashionJointStruct, bendRadius) == 84);
static_assert(offsetof(FashionJointStruct, massPerMetre) == 88);
static_assert(offsetof(FashionJointStruct, memberInset) == 92);

// A member end's notch and bevel. A leg of 0 is no cut.
struct EndCutStruct {
  float notchL1;
  float notchL2;
  float bevelL1;
  float bevelL2;
  std::uint8_t angleFlags;  // bit 0: notchL2 is an angle in degrees; bit 1: bevelL2 is
};
static_assert(sizeof(EndCutStruct) == 17);
static_assert(offsetof(EndCutStruct, notchL2) == 4);
static_assert(offsetof(EndCutStruct, bevelL1) == 8);
static_assert(offsetof(EndCutStruct, bevelL2) == 12);
static_assert(offsetof(EndCutStruct, angleFlags) == 16);
using ProfileEnd = EndCutStruct;

// The member's parameter block: a macro object's parameters and the member defaults of girdex.cfg.
struct GIRDEX1_API ProfileStruct {
  std::uint16_t gost;
  float height;
  float width;
  float thickness;
  float radius;
  float radius2;  // bent sortaments: its first byte is the quality code (1 ordinary, 2 quality steel)
  std::uint8_t flags;  // ProfileFlag bits
  std::uint8_t unused;
  float x1, y1, x2, y2;
  float markOffset;
  EndCutStruct end1;
  EndCutStruct end2;
  float load;
  char designation[128];
  char name[128];
  char marking[128];
  double id;
  std::uint8_t version;
  float webThickness;
  std::int32_t steelGrade;
  float gyrationRadius;
  float tableSpare;
  float area;
  float workCoefficient;
  float massPerMetre;
  std::int32_t quantity;
  float holeDiameter;
};
static_assert(sizeof(ProfileStruct) == 511);
static_assert(offsetof(ProfileStruct, height) == 2);
static_assert(offsetof(ProfileStruct, width) == 6);
static_assert(offsetof(ProfileStruct, thickness) == 10);
static_assert(offsetof(ProfileStruct, radius) == 14);
static_assert(offsetof(ProfileStruct, radius2) == 18);
static_assert(offsetof(ProfileStruct, flags) == 22);
static_assert(offsetof(ProfileStruct, unused) == 23);
static_assert(offsetof(ProfileStruct, x1) == 24);
static_assert(offsetof(ProfileStruct, y1) == 28);
static_assert(offsetof(ProfileStruct, x2) == 32);
static_assert(offsetof(ProfileStruct, y2) == 36);
static_assert(offsetof(ProfileStruct, markOffset) == 40);
static_assert(offsetof(ProfileStruct, end1) == 44);
static_assert(offsetof(ProfileStruct, end2) == 61);
static_assert(offsetof(ProfileStruct, load) == 78);
static_assert(offsetof(ProfileStruct, designation) == 82);
static_assert(offsetof(ProfileStruct, name) == 210);
static_assert(offsetof(ProfileStruct, marking) == 338);
static_assert(offsetof(ProfileStruct, id) == 466);
static_assert(offsetof(ProfileStruct, version) == 474);
static_assert(offsetof(ProfileStruct, webThickness) == 475);
static_assert(offsetof(ProfileStruct, steelGrade) == 479);
static_assert(offsetof(ProfileStruct, gyrationRadius) == 483);
static_assert(offsetof(ProfileStruct, tableSpare) == 487);
static_assert(offsetof(ProfileStruct, area) == 491);
static_assert(offsetof(ProfileStruct, workCoefficient) == 495);
static_assert(offsetof(ProfileStruct, massPerMetre) == 499);
static_assert(offsetof(ProfileStruct, quantity) == 503);
static_assert(offsetof(ProfileStruct, holeDiameter) == 507);

// Bits of ProfileStruct::flags.
namespace profile_flag {
inline constexpr std::uint8_t kFlangeUp = 0x01;
inline constexpr std::uint8_t kInvisible = 0x02;
inline constexpr std::uint8_t kTopView = 0x04;
inline constexpr std::uint8_t kProjectionMask = 0x38;
inline constexpr std::uint8_t kExecution2 = 0x40;
}  // namespace profile_flag

// The project data of a drawing.
struct GIRDEX1_API BaseData {
  char projectName[255];
  std::int32_t boltStandard;  // 1 "по ГОСТ 7798 - 70", 0 "по ОСТ 34 - 13 - 021 - 77"
  char comment[255];

  void Init();
};
static_assert(sizeof(BaseData) == 514);
static_assert(offsetof(BaseData, boltStandard) == 255);
static_assert(offsetof(BaseData, comment) == 259);

#pragma pack(pop)

// A string-table text into a fixed text field, cut to the field at a character boundary.
void PutStringText(char* field, std::size_t size, int id);
// A fixed text into a fixed text field.
void PutText(char* field, std::size_t size, const char* utf8);
// The member defaults the configuration keeps.
void InitProfileDefaults(ProfileStruct& p);

}  // namespace girdex1
