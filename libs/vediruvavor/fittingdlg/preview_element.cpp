/*
 * Creates a short-lived element by type for each calculation or sketch; a type that yields no
 * CConstRect leaves the block untouched.
 */
#include "preview_element.h"

#include <memory>

#include "elements/const_rect.h"
#include "elements/element.h"

namespace vent::fit {
namespace {

std::unique_ptr<CConstRect> MakeElement(int type) {
  std::unique_ptr<CElement> element(CreateElementByType(type));
  auto* duct = dynamic_cast<CConstRect*>(element.get());
  if (duct == nullptr) return nullptr;
  // Ownership moves only after the cast succeeds; on failure the first pointer still deletes the
  // element.
  element.release();
  return std::unique_ptr<CConstRect>(duct);
}

}  // namespace

void AreaAndMassOf(int type, CElemData& block) {
  if (auto element = MakeElement(type)) element->AreaAndMass(block);
}

std::int32_t BuildPreview(int type, const CElemData& block) {
  auto element = MakeElement(type);
  return element ? element->DrawSketch(block) : 0;
}

}  // namespace vent::fit
