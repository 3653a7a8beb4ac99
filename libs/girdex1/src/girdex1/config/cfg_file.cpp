/*
 * Holds the settings in memory and hands them out and takes them back by copy. The constructor
 * fills in defaults, ReadCfgFile may then replace them from the file, and the Get and Set methods
 * serve callers from there. Each Set method marks its block in blockPresent, and WriteBytes stores
 * an optional block only when it is marked. Setting alone does not write the file; that takes
 * WriteCfgFile. ReadCfgFile should come before the first Set, since the blocks it reads replace
 * what was set.
 */
#include "girdex1/cfg_file.h"

#include <cstring>

#include "girdex1/services.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {

namespace {

constexpr const char* kRootFolder = "C:\\";

// A list copied by value: the receiving block is replaced by one of exactly the source count when it
// is smaller.
void CopyList(SArray<float>& to, const SArray<float>& from) { to = from; }

// Member i of the defaults into a caller's list (a member the defaults lack gets the kind's own); a
// caller's list that lacks it is left alone.
template <class Member>
void GetMember(SArray<Member>& list, int i, const SArray<Member>& defaults) {
  // The negative test comes before the cast, which would turn -2 into 4294967294.
  if (i < 0 || static_cast<std::uint32_t>(i) >= list.Count()) return;
  if (static_cast<std::uint32_t>(i) < defaults.Count()) list[i].Assign(defaults[i], true);
  else list[i].Init();
}

// A caller's members into the defaults, which grow to hold them all.
template <class Member>
void SetMembers(SArray<Member>& defaults, const SArray<Member>& list) {
  // The defaults never shrink: with 5 defaults and a list of 2, the first two are overwritten and
  // the other three stay.
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    if (i < defaults.Count()) {
      defaults[i].Assign(list[i], true);
    } else {
      Member record;
      // Add copies the record byte for byte, so it gets defined contents before Assign puts the
      // caller's values in.
      record.Init();
      record.Assign(list[i], true);
      defaults.Add(record);
    }
  }
}

}  // namespace

// The single instance that the exported functions work on.
CfgFile CfgFile::cfgFile;

// Init() does not reach crossBase, shoeBase, gussetPlate or projectData, so they get their first
// values here.
CfgFile::CfgFile() {
  simpleBase.Init();
  buttJoint.Init();
  buttBase.Init();
  crossBase.Init();
  shoeBase.Init();
  spiderJoint.Init();
  spiderBase.Init();
  gussetBase.Init();
  gussetPlate.Init();
  projectData.Init();
  InitFlags();
  Init();
}

CfgFile::~CfgFile() = default;

// Unmarks every block. readDone is left as it is, so a reset does not make the file be read again.
void CfgFile::InitFlags() {
  processAll = 0;
  zoomStep = 500;
  openCreated = 1;
  std::memset(blockPresent, 0, sizeof blockPresent);
}

// Puts values back but leaves blockPresent alone; a caller that also wants the blocks unmarked
// calls InitFlags, as the constructor and ReadBytes do.
void CfgFile::Init() {
  profileFolder = kRootFolder;
  controlLogPath = kRootFolder;
  zoomStep = 500;
  InitProfile();
  InitSimpleUnit();
  InitJointUnit();
  InitSpiderUnit();
  InitFashionUnit();
  InitGrid();
}

void CfgFile::InitProfile() {
  InitProfileDefaults(profileDefaults);
  profileFolder = kRootFolder;
}

void CfgFile::InitSimpleUnit() {
  simpleBase.Init();
  simpleBoltCount = 1;
}

void CfgFile::InitJointUnit() {
  buttBase.Init();
  buttJoint.Init();
}

void CfgFile::InitCrossUnit() {
  crossBase.Init();
  crossJoint = CrosUnitStruct();
}

void CfgFile::InitShoeUnit() {
  shoeBase.Init();
  shoeJoint = ShoeUnitStruct();
}

void CfgFile::InitSpiderUnit() {
  spiderJoint.Init();
  spiderBase.Init();
}

// Init comes first because the three sizes after it override what it sets.
void CfgFile::InitFashionUnit() {
  gussetBase.Init();
  gussetBase.boltDiameter = 5;
  gussetBase.size2 = 0;
  gussetBase.size3 = 3;
}

// Setting the capacity to 0 releases the span lists' blocks. The defaults keep to the limits of
// the range checks, such as flags of 24 against 31 and 2 against 3.
void CfgFile::InitGrid() {
  grid0 = {100, 200};
  grid1 = {100};
  grid2.length = 100;
  grid2.flags = 24;
  grid2.lowerSpans.SetCapacity(0, true);
  grid2.upperSpans.SetCapacity(0, true);
  grid3 = {100, 0, 0};
  grid4 = {100, 0, 0};
  grid5.length = 100;
  grid5.flags = 2;
  grid5.spans.SetCapacity(0, true);
}

void CfgFile::GetProfileParam(ProfileStruct& p) { std::memcpy(&p, &profileDefaults, sizeof p); }

// Values are taken unchecked here and in the other setters. What the range checks refuse would
// still be written, then be rejected when the file is next read, so staying in range is the
// caller's duty.
void CfgFile::SetProfileParam(const ProfileStruct& p) {
  std::memcpy(&profileDefaults, &p, sizeof p);
  blockPresent[kProfile] = 1;
}

void CfgFile::GetSimpleParam(UnitBaseStruct& base, int& boltCount) {
  base.Assign(simpleBase);
  boltCount = simpleBoltCount;
}

void CfgFile::SetSimpleParam(const UnitBaseStruct& base, int boltCount) {
  simpleBase.Assign(base);
  simpleBoltCount = boltCount;
  blockPresent[kSimple] = 1;
}

void CfgFile::GetCrossParam(UnitBaseStruct& base, CrosUnitStruct& cross) {
  base.Assign(crossBase);
  cross.Assign(crossJoint);
}

void CfgFile::SetCrossParam(const UnitBaseStruct& base, const CrosUnitStruct& cross) {
  crossBase.Assign(base);
  crossJoint.Assign(cross);
  blockPresent[kCross] = 1;
}

void CfgFile::GetJointUnitParam(JointStruct& joint, UnitBaseStruct& base) {
  std::memcpy(&joint, &buttJoint, sizeof joint);
  base.Assign(buttBase);
}

// The joint is copied as raw bytes, which holds only while JointStruct owns no memory.
void CfgFile::SetJointUnitParam(const JointStruct& joint, const UnitBaseStruct& base) {
  std::memcpy(&buttJoint, &joint, sizeof joint);
  buttBase.Assign(base);
  blockPresent[kButt] = 1;
}

void CfgFile::GetSpiderUnitParam(UnitBaseStruct& base, SpiderStruct& spider) {
  std::memcpy(&spider, &spiderJoint, sizeof spider);
  base.Assign(spiderBase);
}

void CfgFile::SetSpiderUnitParam(const UnitBaseStruct& base, const SpiderStruct& spider) {
  std::memcpy(&spiderJoint, &spider, sizeof spider);
  spiderBase.Assign(base);
  blockPresent[kSpider] = 1;
}

// One call does one of two things: with -1 it fills the base and the joint and leaves the list
// alone; with an index it fills only that member. A caller wanting everything calls with -1, then
// once for each index of a list it has already sized.
void CfgFile::GetShoeParam(UnitBaseStruct& base, ShoeUnitStruct& shoe, SArray<ShoeProfileStruct>& list,
                           int i) {
  if (i == -1) {
    base.Assign(shoeBase);
    shoe.Assign(shoeJoint);
    return;
  }
  GetMember(list, i, shoeProfiles);
}

void CfgFile::SetShoeParam(const UnitBaseStruct& base, const ShoeUnitStruct& shoe,
                           const SArray<ShoeProfileStruct>& list) {
  SetMembers(shoeProfiles, list);
  shoeBase.Assign(base);
  shoeJoint.Assign(shoe);
  blockPresent[kShoe] = 1;
}

// Works by index as GetShoeParam does, with -1 for the base and the plate.
void CfgFile::GetFashionUnitParam(UnitBaseStruct& base, FashionBaseStruct& plate, SArray<FashionStruct>& list,
                                  int i) {
  if (i == -1) {
    base.Assign(gussetBase);
    std::memcpy(&plate, &gussetPlate, sizeof plate);
    return;
  }
  GetMember(list, i, gussetProfiles);
}

void CfgFile::SetFashionUnitParam(const UnitBaseStruct& base, const FashionBaseStruct& plate,
                                  const SArray<FashionStruct>& list) {
  SetMembers(gussetProfiles, list);
  gussetBase.Assign(base);
  std::memcpy(&gussetPlate, &plate, sizeof plate);
  blockPresent[kGusset] = 1;
}

// The kind alone tells what `record` points to, and nothing checks it: a record of another type
// would be overrun or misread. An unknown kind leaves it untouched.
void CfgFile::GetGridParam(void* record, int kind) {
  switch (kind) {
    case kGridKindScheme: std::memcpy(record, &grid0, sizeof grid0); break;
    case kGridKindA: std::memcpy(record, &grid1, sizeof grid1); break;
    case kGridKindB: std::memcpy(record, &grid3, sizeof grid3); break;
    case kGridKindC: std::memcpy(record, &grid4, sizeof grid4); break;
    // Records with lists are copied member by member. A memcpy would leave both sides with the
    // same block, and both would free it. The caller's record must already be constructed, as its
    // lists are assigned to.
    case kGridKindE: {
      auto& to = *static_cast<Segment2Param*>(record);
      to.length = grid2.length;
      to.flags = grid2.flags;
      CopyList(to.lowerSpans, grid2.lowerSpans);
      CopyList(to.upperSpans, grid2.upperSpans);
      break;
    }
    case kGridKindD: {
      auto& to = *static_cast<Segment5Param*>(record);
      to.length = grid5.length;
      to.flags = grid5.flags;
      CopyList(to.spans, grid5.spans);
      break;
    }
    default: break;
  }
}

// Takes the same record types per kind as GetGridParam. The lists are copied, so the caller keeps
// its own.
void CfgFile::SetGridParam(const void* record, int kind) {
  switch (kind) {
    case kGridKindScheme: std::memcpy(&grid0, record, sizeof grid0); break;
    case kGridKindA: std::memcpy(&grid1, record, sizeof grid1); break;
    case kGridKindB: std::memcpy(&grid3, record, sizeof grid3); break;
    case kGridKindC: std::memcpy(&grid4, record, sizeof grid4); break;
    case kGridKindE: {
      const auto& from = *static_cast<const Segment2Param*>(record);
      grid2.length = from.length;
      grid2.flags = from.flags;
      CopyList(grid2.lowerSpans, from.lowerSpans);
      CopyList(grid2.upperSpans, from.upperSpans);
      break;
    }
    case kGridKindD: {
      const auto& from = *static_cast<const Segment5Param*>(record);
      grid5.length = from.length;
      grid5.flags = from.flags;
      CopyList(grid5.spans, from.spans);
      break;
    }
    // Returning here keeps an unknown kind from reaching the flag below, where it could index
    // outside blockPresent.
    default: return;
  }
  // The kind serves as an offset from kGrid0, so the numbers of the kinds and the order of the
  // grid blocks have to agree; otherwise WriteBytes would store a different grid from the one set.
  blockPresent[kGrid0 + kind] = 1;
}

}  // namespace girdex1
