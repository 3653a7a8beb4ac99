/*
 * Gives the lattice, joint and project records their starting values and copies one record into
 * another. Where a constexpr default record exists, Init assigns it whole and only then writes the
 * texts, because the assignment also overwrites the text fields. The texts are stored in code page
 * 1251 and, apart from the fixed first designation, are loaded from the module's string table at
 * run time, so they cannot be part of the constants. The copies are mostly raw byte copies, which
 * ties them to records that stay plain data.
 */
#include "girdex1/records.h"

#include <cstddef>
#include <cstring>

#include "girdex1/services.h"
#include "girdex1/module/resource_ids.h"
#include "platform/codepage.h"

namespace girdex1 {

// The text comes in as UTF-8 and size is the capacity of the whole field, so callers pass sizeof
// of the array member itself, not of a pointer to it.
void PutText(char* field, std::size_t size, const char* utf8) { platform::PutFixedCp1251(field, size, utf8); }

void PutStringText(char* field, std::size_t size, int id) {
  platform::PutFixedCp1251(field, size, _LoadStr_(id, Girdex1Module()));
}

namespace {

constexpr const char* kFirstDesignation = "001";
constexpr std::uint16_t kAngleGost = 8509;
constexpr std::int32_t kSteelGrade = 3;

// The defaults of each record: what a field is not given is 0; texts come from the string table.
constexpr EndCutStruct kStraightEnd = [] {
  EndCutStruct r{};
  r.notchL1 = 0;
  r.notchL2 = 45;
  r.bevelL1 = 0;
  r.bevelL2 = 45;
  r.angleFlags = 0;
  return r;
}();
// The lambda runs at compile time, so setting the defaults is a plain copy of a finished constant.
// Its text fields stay zero here and are written by InitProfileDefaults.
constexpr ProfileStruct kProfileDefaults = [] {
  ProfileStruct r{};
  r.gost = kAngleGost;
  r.height = 40;
  r.width = 40;
  r.thickness = 3;
  r.radius = 5;
  r.markOffset = 20;
  r.end1 = kStraightEnd;
  r.end2 = kStraightEnd;
  r.version = 3;
  r.gyrationRadius = 1.26f;
  r.tableSpare = 1.26f;
  r.area = 1.52f;
  r.workCoefficient = 0.9f;
  r.massPerMetre = 1.2f;
  r.quantity = 1;
  return r;
}();
constexpr JointStruct kJointDefaults = [] {
  JointStruct r{};
  r.gap = 10;
  r.holes = 10;
  r.arrangement = 1;
  r.a1 = 32;
  r.a2 = 22;
  r.pitch = 22;
  r.plateThickness = 3;
  r.angleGost = kAngleGost;
  r.angleHeight = 40;
  r.angleWidth = 40;
  r.angleThickness = 3;
  r.angleRadius = 5;
  r.angleRadius2 = 1.7f;
  r.plateSteel = kSteelGrade;
  r.sizeChoice = 1.85f;
  r.angleSteel = kSteelGrade;
  return r;
}();
constexpr SpiderStruct kSpiderDefaults = [] {
  SpiderStruct r{};
  r.plateThickness = 3;
  r.holesUpper = 2;
  r.holesLower = 2;
  r.holesMiddle = 2;
  r.pitchUpper = 50;
  r.pitchLower = 50;
  r.pitchMiddle = 50;
  r.gapUpper = 15;
  r.gapLower = 15;
  r.boltUpper = 20;
  r.boltLower = 20;
  r.edgeMiddle = 30;
  r.boltsUpper = 4;
  r.boltsLower = 4;
  r.boltsMiddle = 2;
  r.plateSteel = kSteelGrade;
  r.spare3[0] = 20;
  r.spare3[1] = 20;
  return r;
}();
constexpr ShoeProfileStruct kShoeMemberDefaults = [] {
  ShoeProfileStruct r{};
  r.jointEnd = 1;
  r.boltDiameter = 20;
  r.holes = 8;
  r.cutSize = 30;
  r.endDistance = 15;
  r.arrangement = 3;
  r.a1 = 30;
  r.a2 = 21;
  r.pitch = 21;
  r.bolts = 8;
  return r;
}();
// A fresh gusset member starts with jointEnd 0 and a shoe member with 1; an Assign without withEnd
// keeps whichever value the target holds by then.
constexpr FashionStruct kGussetMemberDefaults = [] {
  FashionStruct r{};
  r.boltDiameter = 12;
  r.holes = 2;
  r.endDistance = 0;
  r.cutSize = 18;
  r.arrangement = 1;
  r.a1 = 30;
  r.a2 = 30;
  r.pitch = 30;
  r.jointEnd = 0;
  r.bolts = 2;
  return r;
}();
constexpr FashionJointStruct kGussetAngleDefaults = [] {
  FashionJointStruct r{};
  r.angleSteel = kSteelGrade;
  r.angleGost = kAngleGost;
  r.angleHeight = 40;
  r.angleWidth = 40;
  r.angleThickness = 3;
  r.angleRadius = 5;
  r.angleRadius2 = 1.7f;
  r.firstMember = 0;
  r.secondMember = 1;
  r.bendRadius = 100;
  r.massPerMetre = 1.85f;
  return r;
}();

// The member copy of the joints' per-member records: all of it, the end it joins only when asked.
template <class Member>
void AssignMember(Member& to, const Member& from, bool withEnd) {
  // Chosen before the copy, which overwrites to.jointEnd. With to.jointEnd 0, from.jointEnd 1 and
  // withEnd false, the other fields are taken over and 0 is put back.
  const std::int32_t end = withEnd ? from.jointEnd : to.jointEnd;
  // memmove allows both references to name the same record, so no self-assignment test is needed.
  std::memmove(&to, &from, sizeof to);
  to.jointEnd = end;
}

}  // namespace

void InitProfileDefaults(ProfileStruct& p) {
  // Replaces the whole record, so the quality byte and the three texts have to be written after
  // it.
  p = kProfileDefaults;
  // Quality code 1 in the first byte of radius2, the rest 0.
  reinterpret_cast<unsigned char*>(&p)[offsetof(ProfileStruct, radius2)] = 1;
  PutText(p.designation, sizeof p.designation, kFirstDesignation);
  PutStringText(p.name, sizeof p.name, ids::kStrAngle);
  PutStringText(p.marking, sizeof p.marking, ids::kStrMarking);
}

// Sets just the members named here, without clearing the record first; id gets a new number on
// each call.
void UnitBaseStruct::Init() {
  PutStringText(designation, sizeof designation, ids::kStrJointName);
  id = RANDNUMBER();
  boltDiameter = 20;
  // Both sizes derive from boltDiameter, which therefore has to be set first: 1.5 * 20 = 30.
  size2 = 1.5f * boltDiameter;
  size3 = 1.5f * boltDiameter;
  version = 0;
}

// Leaves id alone, so the target keeps its own number, and returns the version it has just copied.
std::uint8_t UnitBaseStruct::Assign(const UnitBaseStruct& other) {
  if (&other != this) std::memcpy(designation, other.designation, sizeof designation);
  // Ends the text even if the source filled the array to its last byte; that byte is then lost.
  // This also runs on self-assignment.
  designation[sizeof designation - 1] = '\0';
  boltDiameter = other.boltDiameter;
  size2 = other.size2;
  size3 = other.size3;
  version = other.version;
  return version;
}

CrosUnitStruct::CrosUnitStruct() : cutFrom(0), cutTo(0), cutGap(15), boltCount(1) {}

void CrosUnitStruct::Assign(const CrosUnitStruct& other) {
  // memcpy must not be given overlapping memory, hence the self test.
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
  // The raw copy takes the text as it is, so the terminator is forced afterwards.
  marking[sizeof marking - 1] = '\0';
}

void ShoeProfileStruct::Init() { *this = kShoeMemberDefaults; }

void ShoeProfileStruct::Assign(const ShoeProfileStruct& other, bool withEnd) { AssignMember(*this, other, withEnd); }

void FashionStruct::Init() { *this = kGussetMemberDefaults; }

void FashionStruct::Assign(const FashionStruct& other, bool withEnd) { AssignMember(*this, other, withEnd); }

// Writes only the two texts; there is no default record here, so other members keep what they
// held.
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
  // Has to come before the name, which it would otherwise wipe; whatever is not set afterwards
  // stays zero.
  std::memset(this, 0, sizeof *this);
  PutStringText(projectName, sizeof projectName, ids::kStrProjectName);
}

}  // namespace girdex1
