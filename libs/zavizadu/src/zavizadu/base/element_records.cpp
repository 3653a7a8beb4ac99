#include "zavizadu/base/element_records.h"

#include <algorithm>

#include "appbase/binding/lib_module.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/replace_text.h"
#include "platform/codepage.h"

namespace zavizadu {
namespace {

using appbase::CMacroParam;

// The values one cage piece stores.
constexpr int kPieceValues = 10;

// A stored size, step or count no dialog gives (2^31-1 in a damaged block) reads as its default: the
// drawing it sized would never end.
void Bounded(const CMacroParam& b, std::int32_t& value, std::int32_t least, std::int32_t most, std::int32_t fallback) {
  if (!b.IsWriting() && (value < least || value > most)) value = fallback;
}

void ExchangeBounded(CMacroParam& b, std::int32_t& value, std::int32_t least, std::int32_t most,
                     std::int32_t fallback) {
  b.ExchangeInt(value);
  Bounded(b, value, least, most, fallback);
}

// A cover or outlet (mm).
void ExchangeLength(CMacroParam& b, std::int32_t& value, std::int32_t fallback) {
  ExchangeBounded(b, value, -kMostBarValue, kMostBarValue, fallback);
}

void ExchangeBarStep(CMacroParam& b, std::int32_t& step) { ExchangeBounded(b, step, 0, kMostBarValue, kDefaultBarStep); }

// A bar's diameter, length and count, as the opening and the cage store them.
template <class Bar>
void ExchangeBarSizes(CMacroParam& b, Bar& a) {
  b.ExchangeInt(a.nDiameter);
  b.ExchangeReal(a.dLength);
  ExchangeBounded(b, a.nCount, 0, kMostBarCount, 0);
}

void ExchangeForm(CMacroParam& b, CFormworkRecord& f) {
  ExchangeBounded(b, f.nWxf, 0, kMostFormSize, kDefaultFormWidth);
  ExchangeBounded(b, f.nHyf, 0, kMostFormSize, kDefaultFormHeight);
  ExchangeBounded(b, f.nHzf, 0, kMostFormSize, kDefaultFormDepth);
  b.ExchangeText(f.strName);
  b.ExchangeReal(f.dHz_set);
  b.ExchangeReal(f.dHz0_set);
  b.ExchangeInt(f.nLineStyle);
  b.ExchangeInt(f.nRect);
}

// nUseCopyObjEx is not stored.
void ExchangeSetup(CMacroParam& b, DlgSetupParam& s) {
  b.ExchangeReal(s.dMinPersStep);
  b.ExchangeInt(s.nCreateSpc);
  b.ExchangeInt(s.nShowDim);
  b.ExchangeInt(s.nLineStyle);
  b.ExchangeInt(s.nShowForm);
  b.ExchangeInt(s.nShowLight);
  b.ExchangeInt(s.nUseDO);
}

// The mesh stores the catalogue text first and no count or length.
void ExchangeMeshBar(CMacroParam& b, CArmParam& a, std::string& text) {
  b.ExchangeText(text);
  b.ExchangeInt(a.nDiameter);
  ExchangeBarStep(b, a.nStep);
  b.ExchangeInt(a.nFlag);
  ExchangeLength(b, a.nOutPut, 0);
}

void ExchangeOpeningBar(CMacroParam& b, CArmParam& a, std::string& text) {
  ExchangeBarSizes(b, a);
  ExchangeBarStep(b, a.nStep);
  b.ExchangeInt(a.nFlag);
  ExchangeLength(b, a.nOutPut, 0);
  b.ExchangeText(text);
}

void ExchangeCageBar(CMacroParam& b, CArmStepItem& a, std::string& text) {
  ExchangeBarSizes(b, a);
  ExchangeBarStep(b, a.nStep);
  b.ExchangeText(text);
}

void ExchangePiece(CMacroParam& b, CSkeletonPiece& p) {
  b.ExchangeInt(p.nStored);
  ExchangeCageBar(b, p.arm1, p.strArm1Text);
  ExchangeBarSizes(b, p.arm2);
  b.ExchangeText(p.strArm2Text);
}

}  // namespace

void CFormParam::Exchange() {
  ExchangeInt(nLead);
  ExchangeInt(nView);
  ExchangeForm(*this, form);
}

void CFormParam::Assign(const CFormParam& o) { static_cast<FormValues&>(*this) = o; }

void CGridParam::Exchange() {
  ExchangeInt(nLead);
  ExchangeInt(nView);
  ExchangeForm(*this, form);
  ExchangeMeshBar(*this, arm1, strArm1Text);
  ExchangeMeshBar(*this, arm2, strArm2Text);
  ExchangeLength(*this, dProtectArm, 25);
  ExchangeLength(*this, dProtectGrid, 10);
  ExchangeLength(*this, dProtectBot, 0);
  ExchangeSetup(*this, setup);
  ExchangeInt(origin.nLR);
  ExchangeInt(origin.nRL);
  ExchangeInt(origin.nBT);
  ExchangeInt(origin.nTB);
}

void CGridParam::Assign(const CGridParam& o) { static_cast<GridValues&>(*this) = o; }

void CAmbrasureParam::Exchange() {
  ExchangeInt(nLead);
  ExchangeInt(nView);
  ExchangeForm(*this, form);
  ExchangeInt(origin.nLR);
  ExchangeInt(origin.nRL);
  for (int i = 0; i < 3; ++i) ExchangeOpeningBar(*this, arm[i], strArmText[i]);
  ExchangeInt(nAddArmSide);
  ExchangeInt(nAddArmSideKept);
  ExchangeOpeningBar(*this, arm[3], strArmText[3]);
  ExchangeInt(nAddArmBinder);
  ExchangeLength(*this, dProtectArm, 25);
  ExchangeLength(*this, dProtectGrid, 10);
  ExchangeLength(*this, dProtectThird, 0);
  ExchangeSetup(*this, setup);
}

void CAmbrasureParam::Assign(const CAmbrasureParam& o) { static_cast<AmbrasureValues&>(*this) = o; }

void CSkeletonPiece::Reset() {
  arm1.Reset();
  arm2.Reset();
  arm1.nDiameter = 1;
  arm2.nDiameter = 1;
  nStored = 0;
  nNext = 0;
  bFlag1 = 0;
  bFlag2 = 0;
  nLast = 0;
  strArm1Text.clear();
  strArm2Text.clear();
}

void CSkeletonParam::Exchange(CMacroParam& b) {
  damaged = false;
  b.ExchangeInt(nLead);
  b.ExchangeInt(nCountPiece);
  b.ExchangeInt(nView);
  ExchangeForm(b, form);
  ExchangeSetup(b, setup);
  ExchangeCageBar(b, armA, strArmAText);
  ExchangeCageBar(b, armB, strArmBText);
  ExchangeLength(b, nOutPutLeft, 10);
  ExchangeLength(b, nOutPutRight, 10);
  ExchangeLength(b, dProtectDist, 25);
  ExchangeLength(b, dProtectLayer, 10);
  ExchangeLength(b, dProtectThird, 0);
  b.ExchangeInt(origin.nLR);
  b.ExchangeInt(origin.nRL);

  if (nCountPiece == 0) nCountPiece = static_cast<std::int32_t>(pieces.size());
  // A count read from a drawing sizes nothing beyond the pieces its block holds.
  if (!b.IsWriting() &&
      (nCountPiece < 0 || nCountPiece > kMostCagePieces || nCountPiece > b.ValuesLeft() / kPieceValues)) {
    damaged = true;
    return;
  }
  const std::size_t count = nCountPiece > 0 ? static_cast<std::size_t>(nCountPiece) : 0;
  if (pieces.size() < count) pieces.assign(count, CSkeletonPiece{});
  const std::size_t n = std::min(count, pieces.size());
  for (std::size_t i = 0; i < n; ++i) ExchangePiece(b, pieces[i]);
}

void CSkeletonParam::Assign(const CSkeletonParam& o) { static_cast<SkeletonValues&>(*this) = o; }

bool ReadSkeleton(CSkeletonParam& record, dt::reference macro) {
  CSkeletonParam read;
  read.Assign(record);
  CExchangeBlock block(read);
  if (!block.ReadFromMacroDoc(macro) || read.damaged) return false;
  record.Assign(read);
  return true;
}

void CSkeletonHead::Exchange(CMacroParam& b) {
  b.ExchangeInt(nLead);
  b.ExchangeInt(nCountPiece);
}

std::string GetMacroLibName() {
  std::string path = appbase::GetLibDir() + kLibraryFile;
  std::string root;
  appbase::StripRootPath(path, root);
  std::replace(path.begin(), path.end(), '/', '\\');
  if (appbase::ReplaceAll(path, "Libs\\", "\\") == 0) {
    std::string lower = platform::ToLowerUtf8(path);
    if (appbase::ReplaceAll(lower, "libs\\", "\\") > 0) path = lower;
  }
  return path;
}

}  // namespace zavizadu
