#include "boltset/joint/joint.h"

#include <algorithm>
#include <cstring>

#include "boltset/core/hole.h"
#include "boltset/core/nut.h"
#include "boltset/core/stud.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"

namespace boltset {
namespace {

constexpr const char* kCannotInsert = "Невозможно вставить элемент крепления\n\rв указанную область!";
constexpr const char* kCannotFit =
    "Не удается подобрать длину резьбового участка\n\rбазового элемента для вставки\n\rэлемента крепления";
constexpr const char* kCannotFlip = "Невозможно перевернуть элемент!";
constexpr const char* kCannotMove = "Невозможно переместить указанный элемент!";
constexpr const char* kCannotFitBase = "Не удалось подобрать длину базового элемента!";
constexpr const char* kNoCommonThread =
    "Гайки и базовый элемент не имеют общего шага резьбы\n\rдля диаметра Dm=";
constexpr double kUp = 90.0;
constexpr double kDown = -90.0;
constexpr double kMinHoleThread = 30.0;

bool IsBaseCommand(std::int32_t command) {
  return command == cmd::kBolt || command == cmd::kStud2039 || command == cmd::kStud2040;
}

bool IsNutCommand(std::int32_t command) { return command >= cmd::kNut2038 && command <= cmd::kNut9064; }

void Refuse(const char* text) { ShowModelError(text); }
void Refuse(const std::string& text) { ShowModelError(text); }

// The sizes a joint may take through a hole of diameter x, best first: the listed entry just before
// the first one not smaller than x (the first entry itself when that is the first), then the smaller
// entries downwards, for elements that do not come in the first size; x alone when no entry reaches x.
std::vector<double> SizesForHole(const std::vector<std::string>& list, double x) {
  std::size_t reach = list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (ListValue(list[i]) >= x) {
      reach = i;
      break;
    }
  }
  if (reach == list.size()) return {x};
  std::vector<double> sizes;
  for (std::size_t i = reach == 0 ? 1 : reach; i-- > 0;) sizes.push_back(ListValue(list[i]));
  return sizes;
}

}  // namespace

TAssmFix::TAssmFix() { fields_.baseIndex = -1; }

double TAssmFix::ThreadReserve() const {
  TBasePart* base = GetBaseElement();
  if (threadBeyond_ <= 0 || base == nullptr) return kFreeThread;
  double d = 0, pitch = 0;
  base->GetThreadSize(d, pitch);
  return pitch > 0 ? threadBeyond_ * pitch : kFreeThread;
}

TBasePart* TAssmFix::GetBaseElement() const {
  TabstractThing* base = GetThing(fields_.baseIndex);
  // Every child is made here by CreateThing, so a base command means a TBasePart.
  return base != nullptr && IsBaseCommand(base->Common().command) ? static_cast<TBasePart*>(base) : nullptr;
}

TApperture* TAssmFix::HoleAt(std::int32_t index) const {
  TabstractThing* thing = GetThing(index);
  return thing != nullptr && thing->Common().command == cmd::kHole ? static_cast<TApperture*>(thing) : nullptr;
}

double TAssmFix::HeightAbove() {
  double h = 0;
  for (std::int32_t i = 0; i < fields_.baseIndex && i < GetCount(); ++i) h += GetThing(i)->GetHeight();
  return h;
}

double TAssmFix::HeightBelow() {
  if (fields_.baseIndex < 0) return 0;
  double h = 0;
  for (std::int32_t i = fields_.baseIndex + 1; i < GetCount(); ++i) h += GetThing(i)->GetHeight();
  return h;
}

double TAssmFix::HeightSumTo(std::int32_t index) {
  const std::int32_t from = fields_.baseIndex >= 0 && index > fields_.baseIndex ? fields_.baseIndex + 1 : 0;
  double h = 0;
  for (std::int32_t i = from; i < index && i < GetCount(); ++i) h += GetThing(i)->GetHeight();
  return h;
}

bool TAssmFix::HasUpperThread() {
  TBasePart* base = GetBaseElement();
  return base != nullptr && base->UpperThreadLength() != 0.0;
}

bool TAssmFix::HasLowerThread() {
  TBasePart* base = GetBaseElement();
  return base != nullptr && base->LowerThreadLength() != 0.0;
}

double TAssmFix::LowerThreadReserve() {
  const double below = HeightBelow();
  TBasePart* base = GetBaseElement();
  if (below == 0.0 || base == nullptr) return 0.0;
  const double a = fields_.holeState == 0 && HasLowerThread() ? ThreadReserve() : 0.0;
  return base->LowerThreadLength() - below - a;
}

double TAssmFix::UpperGap() {
  const double above = HeightAbove();
  TBasePart* base = GetBaseElement();
  if (above == 0.0 || base == nullptr) return 0.0;
  if (fields_.holeState == 1) return base->UpperThreadLength() - above;
  return fields_.packet - (LowerThreadReserve() + base->SmoothLength());
}

void TAssmFix::SetHoleThreadDepth(double depth) {
  const std::int32_t at = fields_.holeState == 1 ? fields_.baseIndex - 1 : fields_.baseIndex + 1;
  if (TApperture* hole = HoleAt(at)) hole->SetThreadedDepth(depth);
}

bool TAssmFix::SetBaseElement(std::int32_t id) {
  std::int32_t at = fields_.baseIndex;
  // A new base must carry what is stacked: nothing is screwed onto a bolt below its head, and a stud,
  // threaded at its lower end, goes into no hole above it.
  if (GetBaseElement() != nullptr && IsBaseCommand(id)) {
    bool carried = id != cmd::kBolt ? fields_.holeState != 1 : true;
    for (std::int32_t i = at + 1; id == cmd::kBolt && i < GetCount(); ++i)
      if (IsNutCommand(GetThing(i)->Common().command) || GetThing(i)->IsHole()) carried = false;
    if (!carried) {
      Refuse(kCannotInsert);
      return false;
    }
  }
  if (GetBaseElement() != nullptr || GetThing(at) != nullptr) {
    DeleteThing(at);
    fields_.baseIndex = -1;
    fields_.packet = 0;
  }
  auto thing = CreateThing(id);
  if (!thing) return false;
  thing->Common().innerPart = 1;
  thing->Common().angle = kUp;
  thing->DrawLevel = 0;
  thing->SetDiameter(Common().jointDiameter);
  thing->Recalc();
  if (at >= 0 && at < GetCount()) {
    InsertThingAt(at, std::move(thing));
    GetThing(at)->Common().standalone = 0;
  } else {
    at = AddThing(std::move(thing));
  }
  fields_.baseIndex = at;
  if (!AgreeThreads()) Refuse(kNoCommonThread + NumberText(Common().jointDiameter) + ".");
  return true;
}

bool TAssmFix::AddAbove(std::int32_t id) {
  const bool hole = id == cmd::kHole;
  if ((!hole && !HasUpperThread()) || (hole && (fields_.holeState != 0 || HasLowerThread())) ||
      GetBaseElement() == nullptr) {
    Refuse(kCannotInsert);
    return false;
  }
  auto thing = CreateThing(id);
  if (!thing) return false;
  if (hole) fields_.holeState = 1;
  thing->SetDiameter(Common().jointDiameter);
  thing->Common().angle = kDown;
  thing->Common().standalone = 0;
  thing->Recalc();
  const std::int32_t at = fields_.baseIndex;
  InsertThingAt(at, std::move(thing));
  ++fields_.baseIndex;
  if (!AgreeThreads()) {
    RemoveElement(at);
    AgreeThreads();
    Refuse(kNoCommonThread + NumberText(Common().jointDiameter) + ".");
    return false;
  }
  if (!FitElement(at)) {
    RemoveElement(at);
    Refuse(kCannotFit);
    return false;
  }
  return true;
}

bool TAssmFix::AddBelow(std::int32_t id) {
  const bool hole = id == cmd::kHole;
  TBasePart* base = GetBaseElement();
  // Nothing is screwed onto a bolt below its head.
  if (base != nullptr && base->Common().command == cmd::kBolt && (IsNutCommand(id) || hole)) return true;
  // A hole below takes the stud's screwed-in end right under the packet: nothing can sit between
  // them, nor below the hole.
  if (base != nullptr && fields_.baseIndex + 1 < GetCount() && (hole || fields_.holeState == 2)) {
    Refuse(kCannotInsert);
    return false;
  }
  auto thing = CreateThing(id);
  if (!thing) return false;
  if (hole && base != nullptr) static_cast<TApperture&>(*thing).SetThreadedDepth(base->LowerThreadLength());
  if (hole) fields_.holeState = 2;
  thing->DrawLevel = 1;
  thing->SetDiameter(Common().jointDiameter);
  thing->Common().angle = kUp;
  thing->Common().standalone = 0;
  thing->Recalc();
  const std::int32_t at = AddThing(std::move(thing));
  if (!AgreeThreads()) {
    RemoveElement(at);
    AgreeThreads();
    Refuse(kNoCommonThread + NumberText(Common().jointDiameter) + ".");
    return false;
  }
  if (!FitElement(at)) {
    RemoveElement(at);
    Refuse(kCannotFit);
    return false;
  }
  return true;
}

bool TAssmFix::RemoveElement(std::int32_t index) {
  TabstractThing* thing = GetThing(index);
  if (thing == nullptr) return false;
  if (thing->IsHole()) fields_.holeState = 0;
  if (index == fields_.baseIndex) {
    fields_.baseIndex = -1;
  } else if (index < fields_.baseIndex) {
    --fields_.baseIndex;
  }
  return DeleteThing(index);
}

bool TAssmFix::FlipElement(std::int32_t index) {
  TabstractThing* thing = GetThing(index);
  if (thing == nullptr || thing->IsHole()) {
    Refuse(kCannotFlip);
    return false;
  }
  thing->Common().angle = -thing->Common().angle;
  return FitElement(index);
}

void TAssmFix::MoveUp(std::int32_t index) {
  const std::int32_t base = fields_.baseIndex, n = GetCount();
  if ((index > 0 && index < base) || (base + 1 < index && index < n)) {
    TAssembly::MoveUp(index);
    FitAll();
  } else {
    Refuse(kCannotMove);
  }
}

void TAssmFix::MoveDown(std::int32_t index) {
  const std::int32_t base = fields_.baseIndex, n = GetCount();
  if ((index >= 0 && index < base - 1) || (base < index && index < n - 1)) {
    TAssembly::MoveDown(index);
    FitAll();
  } else {
    Refuse(kCannotMove);
  }
}

void TAssmFix::BuildFromList(std::int32_t baseIndex, const std::vector<std::int32_t>& ids) {
  if (baseIndex < 0 || baseIndex >= static_cast<std::int32_t>(ids.size())) return;
  if (!SetBaseElement(ids[static_cast<std::size_t>(baseIndex)])) return;
  // A diameter the base does not list (a caller handing the hole's diameter) has no thread length:
  // the stack would refuse every element. It is stacked at the first listed size and then takes the
  // size that hole takes.
  std::vector<std::string> list;
  GetBaseElement()->GetDiameterList(list);
  const double asked = Common().jointDiameter;
  const bool hole = !list.empty() && !Listed(list, asked);
  if (hole) {
    Common().jointDiameter = ListValue(list.front());
    GetBaseElement()->SetDiameter(Common().jointDiameter);
    GetBaseElement()->Recalc();
  }
  for (std::int32_t i = 0; i < baseIndex; ++i) AddAbove(ids[static_cast<std::size_t>(i)]);
  for (std::size_t i = static_cast<std::size_t>(baseIndex) + 1; i < ids.size(); ++i) AddBelow(ids[i]);
  if (hole) SetDiameter(asked);
}

bool TAssmFix::FitElement(std::int32_t index) {
  TBasePart* base = GetBaseElement();
  if (base == nullptr) return false;
  JointFields& f = fields_;
  // A hole below holds the screwed-in end: its depth is that end's thread at the base's present size
  // (a diameter taken since the hole came changes it), not the depth it was given then.
  if (f.holeState == 2) SetHoleThreadDepth(base->LowerThreadLength());
  if (f.packet == 0.0) f.packet = HasLowerThread() ? base->SmoothLength() : LowerThreadReserve() + base->SmoothLength();
  if (f.holeState == 1) {
    double c = base->UpperThreadLength() - (f.packet - LowerThreadReserve());
    if (c < kMinHoleThread || c > base->UpperThreadLength()) c = kMinHoleThread;
    SetHoleThreadDepth(c);
  }
  const double above = HeightAbove(), below = HeightBelow();
  const double b = below != 0.0 && f.holeState != 2 && HasLowerThread() ? ThreadReserve() : 0.0;
  const double u = above != 0.0 && f.holeState != 1 ? ThreadReserve() : 0.0;
  if (!base->FitLength(above + u, below + b, f.packet)) return false;
  if (HasLowerThread()) {
    if (base->SmoothLength() + LowerThreadReserve() > f.packet) f.packet = LowerThreadReserve() + base->SmoothLength();
  } else if (base->SmoothLength() - below > f.packet) {
    f.packet = base->SmoothLength() - below;
  }
  if (f.holeState == 1) {
    SetHoleThreadDepth(base->UpperThreadLength() - (f.packet - LowerThreadReserve() - base->SmoothLength()));
  } else if (f.holeState == 2) {
    SetHoleThreadDepth(base->LowerThreadLength());
  }
  base->Recalc();
  if (View() == kViewMain || View() == kViewSide) {
    if (index < f.baseIndex) {
      PlaceAbove(index);
    } else if (index > f.baseIndex) {
      PlaceBelow(index);
    }
  } else {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
      GetThing(i)->Common().x = 0;
      GetThing(i)->Common().y = 0;
    }
  }
  return true;
}

void TAssmFix::PlaceAbove(std::int32_t index) {
  TBasePart* base = GetBaseElement();
  TabstractThing* thing = GetThing(index);
  if (base == nullptr || thing == nullptr) return;
  double y = 0;
  if (thing->IsHole()) {
    y = base->SmoothLengthUp() + base->UpperThreadLength();
  } else {
    double h = 0;
    for (std::int32_t i = index; i < fields_.baseIndex; ++i) h += GetThing(i)->GetHeight();
    y = base->SmoothLengthUp() + h + UpperGap();
  }
  if (thing->Common().angle == kUp) y -= thing->GetHeight();
  thing->Common().y = y;
}

void TAssmFix::PlaceBelow(std::int32_t index) {
  TBasePart* base = GetBaseElement();
  TabstractThing* thing = GetThing(index);
  if (base == nullptr || thing == nullptr) return;
  // A hole starts at the stud's end, so its filled thread holds the screw-in end and the part's
  // surface lies on the packet's face. The turned element's correction below is for nuts and
  // washers, not for a hole (as above the base).
  if (thing->IsHole()) {
    thing->Common().y = base->SmoothLengthDown() - base->LowerThreadLength();
    return;
  }
  double h = 0;
  for (std::int32_t i = index; i < GetCount(); ++i) h += GetThing(i)->GetHeight();
  double y = 0;
  if (HasLowerThread()) {
    y = h + (base->SmoothLengthDown() - base->LowerThreadLength()) + ThreadReserve();
  } else {
    y = base->SmoothLengthDown() + h;
  }
  if (thing->Common().angle == kUp) y -= thing->GetHeight();
  thing->Common().y = y;
}

bool TAssmFix::FitAll() {
  if (GetCount() == 0) return false;
  bool fitted = true;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    if (i != fields_.baseIndex) fitted = FitElement(i);
  }
  if (!fitted && DialogCopy != 0) Refuse(kCannotFitBase);
  return fitted;
}

bool TAssmFix::FitNewSize() {
  const std::uint8_t copy = DialogCopy;
  DialogCopy = 0;
  const double packet = fields_.packet;
  bool fitted = FitAll();
  if (!fitted && fields_.fixedPacket == 0) {
    fields_.packet = 0;
    fitted = FitAll();
    if (!fitted) fields_.packet = packet;
  }
  DialogCopy = copy;
  return fitted;
}

bool TAssmFix::SetDiameter(double x) {
  TBasePart* base = GetBaseElement();
  std::vector<std::string> list;
  if (base != nullptr) base->GetDiameterList(list);
  double fallback = Common().jointDiameter;
  if (!list.empty() && !Listed(list, fallback)) fallback = ListValue(list.front());
  // Down the list only while an element lacks the size; a stack that cannot be fitted fails.
  for (double size : SizesForHole(list, x)) {
    SetAllDiameters(size);
    Update();
    if (!CheckElementSizes(false)) continue;
    if (FitAll()) return true;
    break;
  }
  SetAllDiameters(fallback);
  Update();
  FitAll();
  return false;
}

void TAssmFix::SetAllDiameters(double d) {
  Common().jointDiameter = d;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    GetThing(i)->SetDiameter(d);
    GetThing(i)->Recalc();
  }
  AgreeThreads();
  Update();
}

bool TAssmFix::CheckElementSizes(bool remove) {
  TBasePart* base = GetBaseElement();
  if (base == nullptr) return true;
  double d = 0, pitch = 0;
  base->GetThreadSize(d, pitch);
  bool all = true;
  // Diameter and pitch both: a nut of another size with the same pitch does not fit.
  for (std::int32_t i = GetCount() - 1; i >= 0; --i) {
    if (i == fields_.baseIndex || GetThing(i)->MatchesSize(d, pitch)) continue;
    all = false;
    if (remove) RemoveElement(i);
  }
  return all;
}

bool TAssmFix::AgreeThreads(double wanted) {
  TBasePart* base = GetBaseElement();
  if (base == nullptr) return true;
  // Every child is made here by CreateThing: a nut or stud command means that class.
  double d = 0, own = 0;
  base->GetThreadSize(d, own);
  // Only the nuts of the base's diameter: one of another size is the size check's to refuse (a joint
  // sized through a hole passes such states on its way down the list).
  std::vector<TGayka*> nuts;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    TabstractThing* thing = GetThing(i);
    if (i != fields_.baseIndex && IsNutCommand(thing->Common().command) && static_cast<TGayka*>(thing)->Part().d == d)
      nuts.push_back(static_cast<TGayka*>(thing));
  }
  Shpilka* stud = base->Common().command == cmd::kBolt ? nullptr : static_cast<Shpilka*>(base);
  // The pitches to try, best first: the one asked for alone; else the one the nuts share, the base's
  // own, any other a nut has (a bolt: its own).
  std::vector<double> pitches;
  const auto offer = [&](double p) {
    if (p > 0 && std::find(pitches.begin(), pitches.end(), p) == pitches.end()) pitches.push_back(p);
  };
  if (wanted > 0) {
    offer(wanted);
  } else {
    if (stud != nullptr && !nuts.empty() &&
        std::all_of(nuts.begin(), nuts.end(), [&](TGayka* n) { return n->Pitch() == nuts.front()->Pitch(); }))
      offer(nuts.front()->Pitch());
    offer(own);
    if (stud != nullptr)
      for (TGayka* nut : nuts) offer(nut->Pitch());
  }
  std::vector<NutPart> before;
  for (TGayka* nut : nuts) before.push_back(nut->Part());
  const auto undoNuts = [&] {
    for (std::size_t k = 0; k < nuts.size(); ++k) {
      nuts[k]->Part() = before[k];
      nuts[k]->Recalc();
    }
  };
  bool agreed = nuts.empty();
  for (double p : pitches) {
    if (agreed) break;
    if (p != own && (stud == nullptr || !stud->TakePitch(p))) continue;
    agreed = std::all_of(nuts.begin(), nuts.end(), [&](TGayka* n) { return n->TakePitch(p); });
    if (agreed) break;
    undoNuts();
    if (stud != nullptr) stud->TakePitch(own);
  }
  CutHolesToBase();
  return agreed;
}

void TAssmFix::CutHolesToBase() {
  TBasePart* base = GetBaseElement();
  if (base == nullptr) return;
  double d = 0, pitch = 0;
  base->GetThreadSize(d, pitch);
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (TApperture* hole = HoleAt(i)) hole->SetThreadPitch(pitch);
}

void TAssmFix::SetDrawAxisAll(bool on) {
  Common().drawAxis = on ? 1 : 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) GetThing(i)->Common().drawAxis = on ? 1 : 0;
}

std::int32_t TAssmFix::SetLength(double value) {
  const double old = fields_.packet;
  fields_.packet = value;
  if (!FitAll()) {
    fields_.packet = old;
    FitAll();
  }
  return 0;
}

void TAssmFix::SetView(std::int16_t view) {
  Common().view = Common().innerPart == 1 && view == kViewSection ? kViewMain : view;
  TAssembly::SetView(view);
  FitAll();
}

void TAssmFix::SetPosition(double x, double y) {
  Common().x = x;
  Common().y = y;
}

std::int32_t TAssmFix::GetParamSize() { return static_cast<std::int32_t>(kJointFixedSize); }

void TAssmFix::Assign(const TabstractThing& source) {
  TAssembly::Assign(source);
  std::memcpy(&fields_, &static_cast<const TAssmFix&>(source).fields_, sizeof fields_);
  threadBeyond_ = static_cast<const TAssmFix&>(source).threadBeyond_;
}

}  // namespace boltset
