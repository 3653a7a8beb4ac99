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

// The defaults of each record: what a field leaves out is 0; texts come from the string table.
constexpr EndCutStruct kStraightEnd{.notchL1 = 0, .notchL2 = 45, .bevelL1 = 0, .bevelL2 = 45, .angleFlags = 0};
constexpr ProfileStruct kProfileDefaults{
    .gost = kAngleGost, .height = 40, .width = 40, .thickness = 3, .radius = 5, .markOffset = 20,
    .end1 = kStraightEnd, .end2 = kStraightEnd, .version = 3, .gyrationRadius = 1.26f, .tableSpare = 1.26f,
    .area = 1.52f, .workCoefficient = 0.9f, .massPerMetre = 1.2f, .quantity = 1};
constexpr JointStruct kJointDefaults{
    .gap = 10, .holes = 10, .arrangement = 1, .a1 = 32, .a2 = 22, .pitch = 22, .plateThickness = 3,
    .angleGost = kAngleGost, .angleHeight = 40, .angleWidth = 40, .angleThickness = 3, .angleRadius = 5,
    .angleRadius2 = 1.7f, .plateSteel = kSteelGrade, .sizeChoice = 1.85f, .angleSteel = kSteelGrade};
constexpr SpiderStruct kSpiderDefaults{
    .plateThickness = 3, .holesUpper = 2, .holesLower = 2, .holesMiddle = 2, .pitchUpper = 50, .pitchLower = 50,
    .pitchMiddle = 50, .gapUpper = 15, .gapLower = 15, .boltUpper = 20, .boltLower = 20, .edgeMiddle = 30,
    .boltsUpper = 4, .boltsLower = 4, .boltsMiddle = 2, .plateSteel = kSteelGrade, .spare3 = {20, 20}};
constexpr ShoeProfileStruct kShoeMemberDefaults{
    .jointEnd = 1, .boltDiameter = 20, .holes = 8, .cutSize = 30, .endDistance = 15, .arrangement = 3, .a1 = 30,
    .a2 = 21, .pitch = 21, .bolts = 8};
constexpr FashionStruct kGussetMemberDefaults{
    .boltDiameter = 12, .holes = 2, .endDistance = 0, .cutSize = 18, .arrangement = 1, .a1 = 30, .a2 = 30,
    .pitch = 30, .jointEnd = 0, .bolts = 2};
constexpr FashionJointStruct kGussetAngleDefaults{
    .angleSteel = kSteelGrade, .angleGost = kAngleGost, .angleHeight = 40, .angleWidth = 40, .angleThickness = 3,
    .angleRadius = 5, .angleRadius2 = 1.7f, .firstMember = 0, .secondMember = 1, .bendRadius = 100,
    .massPerMetre = 1.85f};

// The member copy of the joints' per-member records: all of it, the end it joins only when asked.
template <class Member>
void AssignMember(Member& to, const Member& from, bool withEnd) {
  const std::int32_t end = withEnd ? from.jointEnd : to.jointEnd;
  std::memmove(&to, &from, sizeof to);
  to.jointEnd = end;
}

}  // namespace

void InitProfileDefaults(ProfileStruct& p) {
  p = kProfileDefaults;
  // Quality code 1 in the first byte of radius2, the rest 0.
  reinterpret_cast<unsigned char*>(&p)[offsetof(ProfileStruct, radius2)] = 1;
  PutText(p.designation, sizeof p.designation, kFirstDesignation);
  PutStringText(p.name, sizeof p.name, ids::kStrAngle);
  PutStringText(p.marking, sizeof p.marking, ids::kStrMarking);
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
  if (&other != this) std::memcpy(this, &other, sizeof *this);
}

void JointStruct::Init() {
  *this = kJointDefaults;
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
  PutText(angleDesignation, sizeof angleDesignation, kFirstDesignation);
  PutStringText(angleMarking, sizeof angleMarking, ids::kStrMarking);
}

void SpiderStruct::Init() {
  *this = kSpiderDefaults;
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
}

ShoeUnitStruct::ShoeUnitStruct()
    : plateWidth(100), plateHeight(20), centreOffset(20), weldLeg(10), holeDiameter(20), holeDistance(60),
      ribThickness(3), gussetThickness(3), offsetLeft(1), gussetSteel(kSteelGrade), ribSteel(kSteelGrade),
      marking{}, plateSteel(kSteelGrade) {
  PutStringText(marking, sizeof marking, ids::kStrMarking);
}

void ShoeUnitStruct::Assign(const ShoeUnitStruct& other) {
  if (&other == this) return;
  std::memcpy(this, &other, sizeof *this);
  marking[sizeof marking - 1] = '\0';
}

void ShoeProfileStruct::Init() { *this = kShoeMemberDefaults; }

void ShoeProfileStruct::Assign(const ShoeProfileStruct& other, bool withEnd) { AssignMember(*this, other, withEnd); }

void FashionStruct::Init() { *this = kGussetMemberDefaults; }

void FashionStruct::Assign(const FashionStruct& other, bool withEnd) { AssignMember(*this, other, withEnd); }

void FashionBaseStruct::Init() {
  PutStringText(plateMarking, sizeof plateMarking, ids::kStrMarking);
  PutText(plateDesignation, sizeof plateDesignation, kFirstDesignation);
}

void FashionJointStruct::Init() {
  // The member inset belongs to the last member evaluated, not to the defaults.
  const float inset = memberInset;
  *this = kGussetAngleDefaults;
  memberInset = inset;
  PutText(angleDesignation, sizeof angleDesignation, kFirstDesignation);
  PutStringText(angleMarking, sizeof angleMarking, ids::kStrMarking);
}

void BaseData::Init() {
  std::memset(this, 0, sizeof *this);
  PutStringText(projectName, sizeof projectName, ids::kStrProjectName);
}

}  // namespace girdex1
