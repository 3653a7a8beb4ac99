/*
 * Answers whether a probe object crosses anything in a group. Test resets the state and drives the
 * walks, while OnObject records the answer in found and queues macros for later.
 */
#include "zavizadu/drawing/intersection_walker.h"

namespace zavizadu {

namespace {

// Deeper than any drawing the library makes.
constexpr std::size_t kMaxMacros = 100000;

}  // namespace

CIntersectionWalker::CIntersectionWalker() {
  if (const appbase::HostDriver& host = appbase::GetDraftonObject()) points_ = host->NewArray(dt::automation::kPointArray);
}

bool CIntersectionWalker::Test(const appbase::DocumentDriver& document, dt::reference group, dt::reference probe,
                               const Fallback& fallback) {
  found = false;
  macros_.clear();
  if (points_) points_->Clear();
  // Group 0 would walk the whole drawing.
  if (!document || group == 0 || probe == 0) return false;
  if (!appbase::GetMath2D() && !appbase::BindMath2D()) return false;
  probe_ = probe;
  fallback_ = fallback;
  Walk(document, group, appbase::kAnyObject);
  // The queue can grow during the loop as nested macros turn up; the first hit ends it.
  for (std::size_t i = 0; !found && i < macros_.size() && i < kMaxMacros; ++i)
    Walk(document, macros_[i], appbase::kAnyObject);
  // Releases whatever the caller's function captured, so that it is not held after the call.
  fallback_ = {};
  return found;
}

bool CIntersectionWalker::OnObject(const appbase::DocumentDriver& document, dt::reference object) {
  // The probe may belong to the group itself and must not be tested against itself.
  if (object == probe_) return true;
  if (document->ObjectType(object) == appbase::kMacroObject) {
    macros_.push_back(object);
    return true;
  }
  const appbase::MathDriver& math = appbase::GetMath2D();
  if (!math || !points_) return true;
  double x = 0, y = 0;
  if (math->IsCurve(object, x, y) != 0) {
    found = math->ObjectCrossings(object, probe_, *points_) >= 1;
    // The one array serves every test, so it is emptied before the next object.
    points_->Clear();
  } else if (fallback_) {
    found = fallback_(object);
  }
  return !found;
}

}  // namespace zavizadu
