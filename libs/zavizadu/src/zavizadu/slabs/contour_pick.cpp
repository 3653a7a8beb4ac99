/*
 * Follows the cursor with a temporary contour, its offset mark and a group used for highlighting.
 * Run starts the prompt; the step and finish callbacks both lead to Step, which replaces these
 * objects when the point leaves the current outline. Afterwards Run removes the mark and the group
 * and hands over the contour, or deletes it on cancel.
 */
#include "zavizadu/slabs/contour_pick.h"

#include <algorithm>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/base/lib_strings.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "appbase/geometry/object_frames.h"
#include "zavizadu/objects/host_queries.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

namespace {
constexpr int kMarkMode = 2;
}

// A completed Run has already zeroed both references, so this acts only on what is left otherwise.
// The contour is not deleted here, since Run hands it to its caller.
CContourPickProcess::~CContourPickProcess() {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (ObjectExists(document, mark_)) {
    document->DeleteObject(mark_);
    if (host) host->Call44();
  }
  if (group_ != 0 && document) {
    DropTemporaryGroup();
    if (host) host->Call44();
  }
}

// The contour is a member of this group and must outlive it, so the group is dissolved before it
// is deleted. Zeroing the reference makes a repeated call harmless.
void CContourPickProcess::DropTemporaryGroup() {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (group_ == 0 || !document) return;
  document->Highlight(group_, 0);
  document->DissolveGroup(group_, 0);
  document->DeleteObject(group_);
  group_ = 0;
}

dt::reference CContourPickProcess::Run() {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return 0;
  document->DissolveGroup(0, 0);
  const bool given = RunWithPrompt(appbase::LoadLibString(kStrPickContour), "");
  if (ObjectExists(document, mark_)) document->DeleteObject(mark_);
  mark_ = 0;
  DropTemporaryGroup();
  if (!given) {
    if (ObjectExists(document, contour_)) document->DeleteObject(contour_);
    contour_ = 0;
  }
  return contour_;
}

int CContourPickProcess::OnStep(dt::automation::IParamStruct& /*request*/, dt::automation::IParamStruct& /*phantom*/,
                                double x, double y, double /*angle*/) {
  Step(x, y);
  return 1;
}

int CContourPickProcess::OnFinish(dt::automation::IParamStruct& /*request*/, dt::automation::IParamStruct& /*phantom*/,
                                  double x, double y, double /*angle*/) {
  // A pick without a move before it still finds the contour at its point.
  Step(x, y);
  return 1;
}

void CContourPickProcess::Step(double x, double y) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return;
  // While the point stays inside the current outline, nothing is rebuilt, so a pick there keeps
  // the contour already shown.
  if (ObjectExists(document, outline_) && document->PointInOutline(outline_, x, y, kInsideTolerance) == 3) return;
  for (dt::reference* object : {&mark_, &contour_}) {
    if (ObjectExists(document, *object)) document->DeleteObject(*object);
    *object = 0;
  }
  outline_ = 0;
  DropTemporaryGroup();

  const dt::reference contour = document->BoundaryAroundPoint(0, x, y);
  document->BeginGroup(1);
  group_ = document->EndGroup();
  // With no contour around the point, the references stay 0 and the new, empty group is dropped by
  // the next step or by Run.
  if (contour == 0) return;
  contour_ = contour;
  if (group_ != 0) document->AddToGroup(group_, contour);
  outline_ = contour;

  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(document, contour, x1, y1, x2, y2, w, h, false);
  // The offset grows with the larger side: a contour of 6000 by 4000 gets 6000 * 0.045 = 270.
  const double step = std::max(w, h) * kMarkStepFactor;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  const auto record = host ? host->NewParamStruct(dt::automation::param::kOffsetCurve) : nullptr;
  // The contour is already stored, so it can still be picked when no mark can be made.
  if (!record) return;
  record->Init();
  record->SetProperty(1, std::int32_t{outline_});
  record->SetProperty(5, step);
  record->SetProperty(6, step);
  record->SetProperty(7, std::int32_t{kMarkMode});
  mark_ = document->OffsetCurveByRecord(*record);
  if (mark_ != 0) document->Highlight(mark_, 1);
  if (group_ != 0) document->Highlight(group_, 1);
}

}  // namespace zavizadu
