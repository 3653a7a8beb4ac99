/*
 * Keeps one attribute handle per type number, made on demand and owned by a map, together with a
 * single record reader. One shared CAttrHandles, reached through AttrHandles(), serves the callers
 * until FreeAttrHandles destroys it. GetOrCreateObjectRecord builds on it to read an object's
 * stored record or to write a first one.
 */
#include "dadezuvo/records/attr_handles.h"

#include "appbase/files/catalog_objects.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/text/unique_key.h"

namespace dadezuvo {

namespace {

constexpr std::int16_t kRealKind = 7;
constexpr std::int16_t kIntKind = 3;

// The types EnsureAttrHandles makes, in the order FreeCommandObjects lets them go.
constexpr double kCommandTypes[] = {
    attrtype::kObjectRecord, attrtype::kEndLinks,     attrtype::kStartLinks,     attrtype::kBranchEnds,
    attrtype::kChainLinks,   attrtype::kSumRestart,   attrtype::kSwitchBoxes,    attrtype::kSwitchingGroup,
    attrtype::kSwitch,       attrtype::kCableLinks1,  attrtype::kCableLinks2,    attrtype::kFrame,
    attrtype::kWires,        attrtype::kSwitchKeys,   attrtype::kSwitchTriples,  attrtype::kBoxCounter,
    attrtype::kBoxFlag,      attrtype::kGroupLineData, attrtype::kMarkTexts,     attrtype::kSwitchingMark};

std::int16_t KindOf(double type) {
  return type == attrtype::kSwitch || type == attrtype::kWires ? kIntKind : kRealKind;
}

}  // namespace

CAttrHandles::CAttrHandles() = default;
CAttrHandles::~CAttrHandles() = default;

// Looks up without inserting, so asking for a type leaves HandleCount unchanged.
appbase::CLibAttr* CAttrHandles::Handle(double type) const {
  const auto it = handles_.find(type);
  return it == handles_.end() ? nullptr : it->second.get();
}

// The map owns the handle through a pointer, so the returned reference survives later insertions;
// it ends when the type is erased or the whole object is freed.
appbase::CLibAttr& CAttrHandles::Ensure(double type) {
  auto& handle = handles_[type];
  if (!handle) handle = std::make_unique<appbase::CLibAttr>(type, KindOf(type));
  return *handle;
}

appbase::CLibAttr& CAttrHandles::EnsureObjectRecordHandle() { return Ensure(attrtype::kObjectRecord); }

void CAttrHandles::EnsureAttrHandles(bool withReader) {
  if (withReader) EnsureRecordReader();
  for (const double type : kCommandTypes) Ensure(type);
}

bool CAttrHandles::EnsureRecordReader() {
  if (reader_) return false;
  reader_ = std::make_unique<appbase::CQvbRecord>();
  return true;
}

void CAttrHandles::FreeRecordReader() { reader_.reset(); }

// Erases by type, so a handle made through Ensure for a type outside the list, such as kCable,
// outlives the command. kLength is not in the list either and is therefore erased by name.
// References taken earlier to the erased handles are dead after this.
void CAttrHandles::FreeCommandObjects() {
  FreeRecordReader();
  for (const double type : kCommandTypes) handles_.erase(type);
  handles_.erase(attrtype::kLength);
}

namespace {
// A plain pointer: the unload may run from the global destructors, after function statics are gone.
CAttrHandles* g_attrHandles = nullptr;
}  // namespace

CAttrHandles& AttrHandles() {
  if (!g_attrHandles) g_attrHandles = new CAttrHandles();
  return *g_attrHandles;
}

// Resetting the pointer lets a second call do nothing and the next AttrHandles() build a new
// object.
void FreeAttrHandles() {
  delete g_attrHandles;
  g_attrHandles = nullptr;
}

bool GetOrCreateObjectRecord(int object, ObjectRecord& record, bool takeStored) {
  if (object == 0) return false;
  AttrHandles().EnsureObjectRecordHandle();
  appbase::CLibAttr attr;
  // Lays out the six columns before the row is read or written by index; the numbers put in are
  // only placeholders.
  for (std::size_t i = 0; i < record.size(); ++i) attr.SetDouble(static_cast<double>(i), -1);
  int found = attr.Find(object, attrtype::kObjectRecord, 0, 0, 0);
  if (found != 0 && attr.ReadRow(found, 0) != 0) {
    // The loop overwrites all six columns, so the caller's value is set aside first: with 2.5
    // passed in and 7 stored, the caller gets 2.5 back unless takeStored is set.
    const double keep = record[5];
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = attr.GetColumnDouble(static_cast<int>(i));
    if (!takeStored) record[5] = keep;
    return true;
  }
  // Reached without an attribute or when its first row cannot be read. The new key replaces
  // whatever the caller had in column 0, even if the creation below then fails.
  record[0] = appbase::NewUniqueKey();
  for (std::size_t i = 0; i < record.size(); ++i) attr.SetDouble(record[i], static_cast<int>(i));
  found = attr.Create(object, App().settings.latPath.c_str(), attrtype::kObjectRecord, "", 0, 0, 0);
  return found != 0 && attr.WriteRow(found, 0, "") != 0;
}

}  // namespace dadezuvo
