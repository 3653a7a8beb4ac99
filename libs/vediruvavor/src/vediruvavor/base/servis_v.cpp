#include "vediruvavor/base/servis_v.h"

#include <cstring>

#include "vediruvavor/base/frame.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr int kPromptFirst = 452;
constexpr int kPromptSecond = 451;
constexpr int kTitleCut = 453;
constexpr int kPointMarkKind = 1;

std::string ServisText(int id) {
  Frame& f = Frame::Instance();
  f.EnsureObjects();
  return f.Dic().GetString(id);
}

}  // namespace

bool CServisV::InputAuxLine(double& x, double& y, double& outAngle) {
  state = kFirstAwaited;
  firstX = firstY = angle = 0;
  dt::RequestInfo request;
  request.title = ServisText(kTitleCut);
  request.prompt = ServisText(kPromptFirst);
  request.callback = &CallBackCL;
  request.libraryObject = this;
  dt::PhantomRecord phantom;
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomGroupOnly;
  const dt::reference group = dt::NewGroup(1);
  dt::LineSeg(0, 0, 0.01, 0.01, 1);
  dt::EndGroup();
  dt::SetPhantomGroup(phantom, group);
  double cx = 0, cy = 0;
  dt::Cursor(request, cx, cy, &phantom);
  const dt::reference left = dt::PhantomGroup(phantom);
  if (left != 0 && dt::ExistObj(left)) dt::DeleteGroup(left);
  if (state != kDone) return false;
  x = firstX, y = firstY, outAngle = angle;
  return true;
}

int CServisV::CallBackCL(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) {
  auto* self = request ? static_cast<CServisV*>(request->libraryObject) : nullptr;
  if (!self) return 0;
  auto* record = static_cast<dt::PhantomRecord*>(phantom);
  if (dynamic != 0) {
    if (self->state != kSecondAwaited || !record) return 1;
    if (const dt::reference old = dt::PhantomGroup(*record); old != 0) dt::DeleteGroup(old);
    const dt::reference group = dt::NewGroup(1);
    dt::SetPhantomGroup(*record, group);
    dt::Line(*x, *y, dt::AngleOf(self->firstX, self->firstY, *x, *y));
    dt::Point(self->firstX, self->firstY, kPointMarkKind);
    dt::EndGroup();
    return 1;
  }
  if (command != dt::kCommandPick) return 1;
  if (self->state == kFirstAwaited) {
    request->prompt = ServisText(kPromptSecond);
    dt::RequestChanged(*request, phantom);
    self->firstX = *x, self->firstY = *y;
    self->state = kSecondAwaited;
    return 1;
  }
  self->angle = dt::AngleOf(self->firstX, self->firstY, *x, *y);
  if (record) {
    if (const dt::reference g = dt::PhantomGroup(*record); g != 0 && dt::ExistObj(g)) dt::DeleteGroup(g);
    dt::SetPhantomGroup(*record, 0);
  }
  self->state = kDone;
  return 0;
}

}  // namespace vent
