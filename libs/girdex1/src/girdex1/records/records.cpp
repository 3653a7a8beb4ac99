#include "girdex1/records.h"

#include <cstddef>
#include <cstring>

#include "girdex1/services.h"
#include "girdex1/module/resource_ids.h"
#include "platform/codepage.h"

namespace girdex1 {

void PutText(char* field, std::size_t size, const char* utf8) { platform::PutFixedCp1251(field, size, utf8); }

void PutStringText(char* field, std::size_t size, int id) {
  platform::PutFixedCp1251(field, size, _LoadStr_(id, Girdex1Module()));
}

namespace {

constexpr const char* kFirstDesignation = "001";
constexpr std::uint16_t kAngleGost = 8509;
constexpr std::int32_t kSteelGrade = 3;

}  // namespace

void InitProfileDefaults(ProfileStruct& p) {
  std::memset(&p, 0, sizeof p);
  p.gost = kAngleGost;
  p.height = 40;
  p.width = 40;
  p.thickness = 3;
  p.radius = 5;
  // Quality code 1 in the first byte of radius2, the rest 0.
  reinterpret_cast<unsigned char*>(&p)[offsetof(ProfileStruct, radius2)] = 1;
  p.markOffset = 20;
  for (ProfileEnd* end : {&p.end1, &p.end2}) {
    end->notchL1 = 0;
    end->notchL2 = 45;
    end->bevelL1 = 0;
    end->bevelL2 = 45;
    end->angleFlags = 0;
  }
  p.load = 0;
  PutText(p.designation, sizeof p.designation, kFirstDesignation);
  PutStringText(p.name, sizeof p.name, ids::kStrAngle);
  PutStringText(p.marking, sizeof p.marking, ids::kStrMarking);
  p.version = 3;
  p.steelGrade = 0;
  p.gyrationRadius = 1.26f;
  p.tableSpare = 1.26f;
  p.area = 1.52f;
  p.workCoefficient = 0.9f;
  p.massPerMetre = 1.2f;
  p.quantity = 1;
  p.holeDiameter = 0;
}

void UnitBaseStruct::Init() {
  PutStringText(designation, sizeof designation, ids::kStrJointName);
  id = RANDNUMBER();
  boltDiameter = 20;
  size2 = 1.5f * boltDiameter;
  size3 = 1.5f * boltDiameter;
  version = 0;
}

std::uint8_t UnitBaseStruct::Assign(const UnitBaseStruct& other) {
  if (&other != this) std::memcpy(designation, other.designation, sizeof designation);
  designation[sizeof designation - 1] = '\0';
  boltDiameter = other.boltDiameter;
  size2 = other.size2;
  size3 = other.size3;
  version = other.version;
  return version;
}

CrosUnitStruct::CrosUnitStruct() : cutFrom(0), cutTo(0), cutGap(15), boltCount(1) {}

void CrosUnitStruct::Assign(const CrosUnitStruct& other) {
  cutFrom = other.cutFrom;
  cutTo = other.cutTo;
  cutGap = other.cutGap;
  boltCount = other.boltCount;
}

void JointStruct::Init() {
  std::memset(this, 0, sizeof *this);
  gap = 10;
  holes = 10;
  arrangement = 1;
  a1 = 32;
  a2 = 22;
  pitch = 22;
  plateThickness = 3;
  angleGost = kAngleGost;
  angleHeight = 40;
  angleWidth = 40;
  angleThickness = 3;
  angleRadius = 5;
  angleRadius2 = 1.7f;
  boltCount = 0;
  plateSteel = kSteelGrade;
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  sizeChoice = 1.85f;
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
  PutText(angleDesignation, sizeof angleDesignation, kFirstDesignation);
  PutStringText(angleMarking, sizeof angleMarking, ids::kStrMarking);
  angleSteel = kSteelGrade;
}

void SpiderStruct::Init() {
  std::memset(this, 0, sizeof *this);
  plateThickness = 3;
  holesUpper = holesLower = holesMiddle = 2;
  pitchUpper = pitchLower = pitchMiddle = 50;
  gapUpper = gapLower = 15;
  boltUpper = boltLower = 20;
  edgeMiddle = 30;
  boltsUpper = boltsLower = 4;
  boltsMiddle = 2;
  plateSteel = kSteelGrade;
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
  spare3[0] = spare3[1] = 20;
}

ShoeUnitStruct::ShoeUnitStruct()
    : plateWidth(100), plateHeight(20), centreOffset(20), weldLeg(10), holeDiameter(20), holeDistance(60),
      ribThickness(3), gussetThickness(3), offsetLeft(1), gussetSteel(kSteelGrade),
      ribSteel(kSteelGrade), marking{}, plateSteel(kSteelGrade) {
  PutStringText(marking, sizeof marking, ids::kStrMarking);
}

void ShoeUnitStruct::Assign(const ShoeUnitStruct& other) {
  if (&other == this) return;
  std::memcpy(this, &other, sizeof *this);
  marking[sizeof marking - 1] = '\0';
}

void ShoeProfileStruct::Init() {
  jointEnd = 1;
  boltDiameter = 20;
  holes = 8;
  cutSize = 30;
  endDistance = 15;
  arrangement = 3;
  a1 = 30;
  a2 = 21;
  pitch = 21;
  bolts = 8;
}

void ShoeProfileStruct::Assign(const ShoeProfileStruct& other, bool withEnd) {
  const std::int32_t end = withEnd ? other.jointEnd : jointEnd;
  std::memmove(this, &other, sizeof *this);
  jointEnd = end;
}

void FashionStruct::Init() {
  std::memset(this, 0, sizeof *this);
  boltDiameter = 12;
  holes = 2;
  endDistance = 0;
  cutSize = 18;
  arrangement = 1;
  a1 = a2 = pitch = 30;
  jointEnd = 0;
  bolts = 2;
}

void FashionStruct::Assign(const FashionStruct& other, bool withEnd) {
  const std::int32_t end = withEnd ? other.jointEnd : jointEnd;
  std::memmove(this, &other, sizeof *this);
  jointEnd = end;
}

void FashionBaseStruct::Init() {
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
}

void FashionJointStruct::Init() {
  PutText(angleDesignation, sizeof angleDesignation, kFirstDesignation);
  PutStringText(angleMarking, sizeof angleMarking, ids::kStrMarking);
  angleSteel = kSteelGrade;
  angleGost = kAngleGost;
  std::memset(reinterpret_cast<char*>(this) + offsetof(FashionJointStruct, angleHeight), 0, 22);
  angleHeight = 40;
  angleWidth = 40;
  angleThickness = 3;
  angleRadius = 5;
  angleRadius2 = 1.7f;
  lengthFirst = lengthSecond = 0;
  firstMember = 0;
  secondMember = 1;
  bendRadius = 100;
  massPerMetre = 1.85f;
}

void BaseData::Init() {
  std::memset(this, 0, sizeof *this);
  PutStringText(projectName, sizeof projectName, ids::kStrProjectName);
  boltStandard = 0;
}

}  // namespace girdex1
