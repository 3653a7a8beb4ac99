#include "zavizadu/api7/cursor_obj.h"

#include "appbase/binding/host_binding.h"

namespace api7 {
namespace {

constexpr int kObjTemporaryGroup = 1;
constexpr int kObjPhantomGroup = 2;
constexpr double kDefaultRadius = 50.0;

dt::reference ObjGroupShown(const IParamStruct& group) {
  const dt::automation::PropertyValue value = group.Property(kObjPhantomGroup);
  const auto* shown = std::get_if<std::int32_t>(&value);
  return shown ? *shown : 0;
}

}  // namespace

dt::reference CCursorObj::DrawPhantom(double x, double y, double angle) {
  SetCurrentObject(0);
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return 0;
  document->BeginGroup(kObjTemporaryGroup);
  document->BeginMacro(0);
  DrawObject(x, y, angle);
  SetCurrentObject(document->EndText());
  return document->EndGroup();
}

int CCursorObj::OnMove(IParamStruct&, IParamStruct& group, double x, double y, double angle) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return 1;
  if (firstStep_ || GetCurrentObject() == 0) {
    if (GetCurrentObject() != 0 && document->Exists(GetCurrentObject())) document->DeleteObject(GetCurrentObject());
    const dt::reference old = ObjGroupShown(group);
    if (old != 0 && document->Exists(old)) {
      document->DissolveGroup(old, 1);
      document->DeleteObject(old);
    }
    group.SetProperty(kObjPhantomGroup, std::int32_t{DrawPhantom(x, y, angle)});
    firstStep_ = false;
  }
  if (GetCurrentObject() != 0) MoveObject(GetCurrentObject(), x, y, angle);
  return 1;
}

int CCursorObj::OnPoint(IParamStruct&, IParamStruct& group, double x, double y, double angle) {
  const dt::reference object = GetCurrentObject();
  if (object != 0) {
    MoveObject(object, x, y, angle);
    OnObjectPlaced(object);
  }
  if (const appbase::DocumentDriver& document = appbase::GetDocument2D()) document->FixGroup(ObjGroupShown(group));
  SetCurrentObject(0);
  return 1;
}

void CCursorObj::MoveObject(dt::reference object, double x, double y, double angle) {
  if (const appbase::DocumentDriver& document = appbase::GetDocument2D())
    document->SetMacroPlacement(object, x, y, angle, 0);
}

void CCursorObj::OnObjectPlaced(dt::reference) {}

void CCursorObj::DrawObject(double, double, double) {
  if (const appbase::DocumentDriver& document = appbase::GetDocument2D()) document->DrawCircle(0.0, 0.0, kDefaultRadius, 1);
}

}  // namespace api7
