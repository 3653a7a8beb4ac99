/*
 * Turns a hatch code into an open hatch or colour fill, and closes it again.
 */
#include "roda/styles/hatching.h"

#include "appbase/binding/host_binding.h"
#include "roda/styles/style_records.h"

namespace roda {

bool StartHatch(const appbase::DocumentDriver& doc, std::int32_t code, double angle, double step) {
  if (code == kHatchNone || code < 0 || !doc) return false;
  if (code < kHatchNone) return doc->BeginHatch(code, angle, step, 0, 0, 0);
  // Taking kHatchFill off leaves the colour: code 271 gives 255.
  return doc->BeginColourFill(code - kHatchFill);
}

void EndHatch(const appbase::DocumentDriver& doc) {
  if (doc) doc->EndText();
}

}  // namespace roda
