#include "dadezuvo/boards/library_objects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"
#include "appbase/text/unique_key.h"
#include "appbase/host/progress_steps.h"

namespace dadezuvo {

namespace {

constexpr int kTextLoadingObjects = 9263;
constexpr int kTextDeleteOutsideCables = 9338;
constexpr int kTextCaptionLibrary = 9095;
// Record numbers are real keys: two within this are the same number, the object a copy.
constexpr double kLibObjSameNumber = 0.1;

std::unique_ptr<CLibraryObjects>& LibObjInstance() {
  static std::unique_ptr<CLibraryObjects> instance;
  return instance;
}

bool LibObjExists(dt::reference object) { return object != 0 && dt::ExistObj(object); }

dt::reference LibObjNewTempGroup() {
  dt::NewGroup(1);
  return dt::EndGroup();
}

// The library-objects group is a stored group: the host keeps attributes on stored groups only, and
// its marker is what finds it again in a drawing an interrupted command left it in.
dt::reference LibObjNewMarkedGroup() {
  dt::NewGroup(0);
  return dt::EndGroup();
}

void LibObjDeleteMarkers(dt::reference object) {
  appbase::CLibAttr attr(attrtype::kLibraryGroup, appbase::kAttrDouble);
  attr.DeleteAll(object, attrtype::kLibraryGroup, 0, 0, 0, "");
}

// The owners of one attribute type, once each, in the host's order, the progress stepped per attribute.
class CLibObjOwners final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver&, dt::reference object) override {
    appbase::AdvanceProgress();
    if (std::find(owners.begin(), owners.end(), object) == owners.end()) owners.push_back(object);
    return true;
  }
  bool OnAttr(dt::reference object, dt::reference attribute) override {
    items.emplace_back(object, attribute);
    return OnObject(appbase::GetDocument2D(), object);
  }
  std::vector<dt::reference> owners;
  std::vector<std::pair<dt::reference, dt::reference>> items;  // (owner, attribute) per attribute
};

}  // namespace

void CLibraryObjects::CheckRecordNumbers() {
  AttrHandles().EnsureObjectRecordHandle();
  CLibObjOwners walk;
  walk.WalkAttrs(attrtype::kObjectRecord);
  appbase::CLibAttr attr;
  for (int i = 0; i < 6; ++i) attr.SetDouble(0.0, -1);
  std::vector<double> seen;
  std::vector<dt::reference> copies;
  for (const auto& [owner, record] : walk.items) {
    if (attr.ReadRow(record, 0) == 0) continue;
    const double number = attr.GetColumnDouble(0);
    const bool copy = std::any_of(seen.begin(), seen.end(),
                                  [&](double n) { return std::fabs(n - number) < kLibObjSameNumber; });
    if (!copy) {
      seen.push_back(number);
      continue;
    }
    copies.push_back(owner);
  }
  for (const dt::reference object : copies) LibObjDeleteMarkers(object);
}

void CLibraryObjects::MarkGroup() {
  appbase::CLibAttr attr(attrtype::kLibraryGroup, appbase::kAttrDouble);
  attr.SetValueOf(group_, appbase::NewUniqueKey(), App().settings.latPath.c_str(), 0, false, "");
}

void CLibraryObjects::Collect(const AskDelete& askDelete) {
  appbase::EndProgress();
  appbase::BeginProgress(100, kTextLoadingObjects);
  if (LibObjExists(outside_)) dt::ClearGroup(outside_);
  outside_ = LibObjNewTempGroup();
  CheckRecordNumbers();

  CLibObjOwners marked;
  marked.WalkAttrs(attrtype::kLibraryGroup);
  if (!marked.owners.empty()) {
    group_ = marked.owners.front();
    for (std::size_t i = 1; i < marked.owners.size(); ++i) dt::AddObjGroup(group_, marked.owners[i]);
  } else {
    group_ = LibObjNewMarkedGroup();
    CLibObjOwners records;
    records.WalkAttrs(attrtype::kObjectRecord);
    for (const dt::reference object : records.owners) dt::AddObjGroup(group_, object);
  }
  MarkGroup();
  appbase::EndProgress();

  if (!dt::GroupObjects(outside_).empty()) {
    dt::LightObj(outside_, 1);
    const bool drop = askDelete ? askDelete()
                                : appbase::AskYesNoText(appbase::LoadLibString(kTextDeleteOutsideCables),
                                                        kTextCaptionLibrary);
    if (drop) {
      dt::DeleteGroup(outside_);
    } else {
      dt::LightObj(outside_, 0);
      dt::ClearGroup(outside_);
    }
  } else {
    dt::ClearGroup(outside_);
  }
  outside_ = 0;
}

void CLibraryObjects::Add(dt::reference object) {
  if (LibObjExists(group_))
    LibObjDeleteMarkers(group_);
  else
    group_ = LibObjNewMarkedGroup();
  dt::AddObjGroup(group_, object);
  MarkGroup();
}

void CLibraryObjects::Remove(dt::reference object) {
  // The marker sits on the group, so a member is known by its place in the group as well.
  appbase::CLibAttr attr(attrtype::kLibraryGroup, appbase::kAttrDouble);
  const bool marked = attr.Find(object, attrtype::kLibraryGroup, 0, 0, 0) != 0;
  const std::vector<dt::reference> members = LibObjExists(group_) ? dt::GroupObjects(group_) : std::vector<dt::reference>{};
  const bool member = std::find(members.begin(), members.end(), object) != members.end();
  if (!marked && !member) return;
  if (member) dt::RemoveObjGroup(group_, object);
  LibObjDeleteMarkers(object);
}

void CLibraryObjects::Dissolve() {
  if (LibObjExists(group_)) {
    LibObjDeleteMarkers(group_);
    dt::ClearGroup(group_);
  }
  group_ = 0;
}

CLibraryObjects* LibraryObjects() { return LibObjInstance().get(); }

void PrepareLibraryObjects(const CLibraryObjects::AskDelete& askDelete) {
  auto& instance = LibObjInstance();
  if (instance) return;
  instance = std::make_unique<CLibraryObjects>();
  instance->Collect(askDelete);
}

void CompleteLibraryObjects() {
  auto& instance = LibObjInstance();
  if (!instance) return;
  instance->Dissolve();
  instance.reset();
}

void AddLibraryObject(dt::reference object) {
  auto& instance = LibObjInstance();
  if (!instance) {
    instance = std::make_unique<CLibraryObjects>();
    LibObjDeleteMarkers(object);
    instance->Collect({});
    LibObjDeleteMarkers(object);
  }
  instance->Add(object);
}

void RemoveLibraryObject(dt::reference object) {
  auto& instance = LibObjInstance();
  if (!instance) {
    instance = std::make_unique<CLibraryObjects>();
    instance->Collect({});
  }
  instance->Remove(object);
}

}  // namespace dadezuvo
