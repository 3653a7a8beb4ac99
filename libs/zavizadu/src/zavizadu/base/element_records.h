#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zavizadu/base/arm_items.h"
#include "zavizadu/base/setup_records.h"
#include "appbase/host/macro_param.h"

// The parameter records of the reinforcement elements. Their exchange order is the stored form of the
// elements in users' drawings and must never change.
namespace zavizadu {

// Formwork drawing (command 103). What it holds, copied whole by `Assign`.
struct FormValues {
  std::int32_t nView = 0;
  std::int32_t nLead = 1;
  CFormworkRecord form;
};

class CFormParam : public appbase::CMacroParam, public FormValues {
 public:
  void Exchange() override;
  void Assign(const CFormParam& other);
};

// Mesh (command 101). What it holds, copied whole by `Assign`.
struct GridValues {
  std::int32_t nLead = 1;
  std::int32_t nView = 0;
  CFormworkRecord form;
  CArmParam arm1;
  std::string strArm1Text;
  CArmParam arm2;
  std::string strArm2Text;
  std::int32_t dProtectArm = 25;
  std::int32_t dProtectGrid = 10;
  std::int32_t dProtectBot = 0;
  DlgSetupParam setup;
  CStepOrigin origin;
};

class CGridParam : public appbase::CMacroParam, public GridValues {
 public:
  void Exchange() override;
  void Assign(const CGridParam& other);
};

// Opening reinforcement (command 108): longitudinal, transverse, binding and side bars. What it holds,
// copied whole by `Assign`.
struct AmbrasureValues {
  std::int32_t nLead = 1;
  std::int32_t nView = 0;
  CFormworkRecord form;
  CStepOrigin origin;
  CArmParam arm[4];
  std::string strArmText[4];
  std::int32_t nAddArmSide = 1;
  std::int32_t nAddArmSideKept = 1;
  std::int32_t nAddArmBinder = 1;
  std::int32_t dProtectArm = 25;
  std::int32_t dProtectGrid = 10;
  std::int32_t dProtectThird = 0;
  DlgSetupParam setup;
};

class CAmbrasureParam : public appbase::CMacroParam, public AmbrasureValues {
 public:
  void Exchange() override;
  void Assign(const CAmbrasureParam& other);
};

// One piece of a cage.
struct CSkeletonPiece {
  CSkeletonPiece() { Reset(); }
  void Reset();

  CArmStepItem arm1;
  std::string strArm1Text;
  CArmItem arm2;
  std::string strArm2Text;
  std::int32_t nStored = 0;
  std::int32_t nNext = 0;
  std::uint8_t bFlag1 = 0;
  std::uint8_t bFlag2 = 0;
  std::int32_t nLast = 0;
};

// Cage (command 102): exchanged through a parameter block the cage command owns. What it holds,
// copied whole by `Assign`.
struct SkeletonValues {
  std::int32_t nLead = 1;
  std::int32_t nCountPiece = 2;
  std::int32_t nView = 0;
  CFormworkRecord form;
  DlgSetupParam setup;
  CArmStepItem armA;
  std::string strArmAText;
  CArmStepItem armB;
  std::string strArmBText;
  std::int32_t nOutPutLeft = 10;
  std::int32_t nOutPutRight = 10;
  std::int32_t dProtectDist = 25;
  std::int32_t dProtectLayer = 10;
  std::int32_t dProtectThird = 0;
  CStepOrigin origin;
  std::vector<CSkeletonPiece> pieces;
};

class CSkeletonParam : public SkeletonValues {
 public:
  virtual ~CSkeletonParam() = default;
  virtual void Exchange(appbase::CMacroParam& block);
  void Assign(const CSkeletonParam& other);
  // Set by a read whose count of pieces the stored block cannot hold.
  bool damaged = false;
};

// The first two stored values of a cage, read to size its pieces.
class CSkeletonHead {
 public:
  virtual ~CSkeletonHead() = default;
  virtual void Exchange(appbase::CMacroParam& block);

  std::int32_t nLead = 1;
  std::int32_t nCountPiece = 2;
};

// A parameter block that exchanges whatever its exchange function names (the cage command's block).
class CExchangeBlock : public appbase::CMacroParam {
 public:
  template <typename Record>
  explicit CExchangeBlock(Record& record) : exchange_([&record](appbase::CMacroParam& block) { record.Exchange(block); }) {}
  void Exchange() override { exchange_(*this); }

 private:
  std::function<void(appbase::CMacroParam&)> exchange_;
};

// Reads a stored cage into the record; a damaged block (a count of pieces it cannot hold) leaves the
// record as it was and answers false.
bool ReadSkeleton(CSkeletonParam& record, dt::reference macro);

inline constexpr const char* kLibraryFile = "zavizadu.dtw";
// The library file the elements store with their macro objects.
std::string GetMacroLibName();

}  // namespace zavizadu
