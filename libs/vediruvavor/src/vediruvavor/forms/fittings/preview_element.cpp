#include "vediruvavor/forms/fittings/preview_element.h"

#include <cstring>
#include <memory>

#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/tees.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/base/frame.h"

namespace vent::fit {
namespace {

std::int32_t SketchOf(CElement& element, const CElemData& block) {
  if (auto* duct = dynamic_cast<CConstRect*>(&element)) return duct->DrawSketch(block);
  if (auto* bend = dynamic_cast<CTurn*>(&element)) return bend->DrawSketch(block);
  if (auto* tee = dynamic_cast<CThreeRect*>(&element)) return tee->DrawSketch(block);
  if (auto* transition = dynamic_cast<CRectRect*>(&element)) return transition->DrawSketch(block);
  if (auto* cutIn = dynamic_cast<CCutRect*>(&element)) return cutIn->DrawSketch(block);
  return 0;
}

}  // namespace

void AreaAndMassOf(int type, CElemData& block) {
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (element) element->AreaAndMass(block);
}

std::int32_t BuildPreview(int type, const CElemData& block) {
  std::unique_ptr<CElement> element(CreateElementByType(type));
  return element ? SketchOf(*element, block) : 0;
}

double TeeBranchSide(const CElemData& block) {
  CThreeRect tee;
  tee.data = block;
  return tee.GetSize2();
}

void SetTeeBranchSide(CElemData& block, double side) {
  CThreeRect tee;
  tee.data = block;
  tee.SetSize2(side);
  block = tee.data;
}

std::int32_t BuildTeePreview(const CElemData& block, double branchSide) {
  CThreeRect tee;
  tee.data = block;
  tee.SetSize2(branchSide);
  const CElemData copy = tee.data;
  return tee.DrawSketch(copy);
}

bool AllowsTurn(int type, const CElemData& block) { return CanRotate(type, block); }

void TypeDefaults(int type, CElemData& block) {
  Frame* f = LoadedFrame();
  if (f == nullptr || !f->HasObjects()) return;
  ElemData bytes{};
  std::memcpy(bytes.data(), &block, sizeof block);
  GetDefaults(f->Config(), type, bytes, nullptr);
  std::memcpy(&block, bytes.data(), sizeof block);
}

bool EditingPlacedElement() {
  Frame* f = LoadedFrame();
  return f != nullptr && f->editing != 0;
}

}  // namespace vent::fit
