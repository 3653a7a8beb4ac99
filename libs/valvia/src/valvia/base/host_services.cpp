/*
 * Carries the library's questions about specifications, leaders and styles to the host's own
 * calls. Callers reach it through Services(), which prefers an object set by SetServicesForTests
 * to the built-in one. The setters name no specification object: they act on the open one, so
 * CreateSpcObject or OpenSpcObject comes first and CloseSpcObject last.
 */
#include "valvia/base/host_services.h"

#include "hostapi/arrays.h"
#include "hostapi/host.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/spc_leader_wait.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace valvia {
namespace {

// Returns the pointer itself by reference, so that SetServicesForTests can assign through it.
HostServices*& Override() {
  static HostServices* services = nullptr;
  return services;
}

constexpr int kTextValue = 8;
constexpr char kDefaultStyleLibrary[] = "graphic.lyt";

// The host's default specification style: the first of its own style library (at its root, else in
// its settings folder) when the configuration names none.
struct StyleRef {
  std::string library;
  int style;
};
// A named library keeps its style number as given. With an empty name a style of 0 or less becomes
// 1, while 5 stays 5.
StyleRef Resolved(const std::string& library, int style) {
  if (!library.empty()) return {library, style};
  std::string path = dt::FullPathOf(dt::kFolderRoot, kDefaultStyleLibrary);
  if (!platform::FileExists(path)) path = dt::FullPathOf(dt::kFolderSettings, kDefaultStyleLibrary);
  return {path, style > 0 ? style : 1};
}

}  // namespace

HostServices& Services() {
  static HostServices host;
  return Override() ? *Override() : host;
}

// The object is not owned: it must outlive its use, and the caller deletes it.
void SetServicesForTests(HostServices* services) { Override() = services; }

bool HostServices::Editing() { return dt::EditMacroMode() != 0; }

dt::reference HostServices::FindSpcObject(const std::string& styleLibrary, int style, dt::reference geometry,
                                          bool first, int /*section*/, double /*attrType*/) {
  const StyleRef s = Resolved(styleLibrary, style);
  return dt::GetSpcObjForGeom(s.library, s.style, geometry, dt::kSpcGeometry, first ? 1 : 0);
}

// The 1 means only that the object is open. It is not a reference to pass to other calls; that one
// comes from CloseSpcObject.
dt::reference HostServices::CreateSpcObject(const std::string& styleLibrary, int style, int section,
                                            double attrType) {
  const StyleRef s = Resolved(styleLibrary, style);
  return dt::SpcObjectCreate(s.library, s.style, section, 0, attrType, 0) ? 1 : 0;
}

bool HostServices::OpenSpcObject(dt::reference spc) { return dt::SpcObjectEdit(spc); }

dt::reference HostServices::CloseSpcObject() { return dt::SpcObjectEnd(); }

void HostServices::SetSpcValue(int column, int number, double value, int kind) {
  dt::SpcChangeValue(column, number, platform::Sprintf("%g", value), kind);
}

void HostServices::SetSpcText(int column, int number, const std::string& text) {
  dt::SpcChangeValue(column, number, text, kTextValue);
}

void HostServices::SetSpcItemOn(int column, int number, bool on) { dt::SpcVisible(column, number, on ? 1 : 0); }

void HostServices::SetSpcColumnText(int column, const std::string& text) {
  dt::SpcChangeValue(column, 1, text, kTextValue);
}

void HostServices::SetSpcMassText(const std::string& text) { dt::SpcMassa(text); }

bool HostServices::AttachToSpc(dt::reference object, bool on) {
  if (!on) return false;
  // A zero object counts as geometry without its type being asked for.
  const int kind = object != 0 && dt::ObjectType(object) == dt::POSLEADER_OBJ ? dt::kSpcLeader : dt::kSpcGeometry;
  return dt::SpcIncludeReference(object, kind);
}

bool HostServices::WaitsForPosLeader(dt::reference spc) { return spc != 0 && dt::SpcWaitsForPosLeader(spc); }

dt::reference HostServices::NewPosLeader() { return dt::CreateViewObject(dt::POSLEADER_OBJ); }

// The list is emptied first, so it holds no old styles when the call fails.
bool HostServices::ListStyles(const std::string& library, int kind, std::vector<SpcStyleEntry>& styles) {
  styles.clear();
  const dt::reference array = dt::GetLibraryStylesArray(library, kind);
  if (array == 0) return false;
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    dt::LibraryStyleItem item{};
    // An item that can't be read is left out, so the list may be shorter than the array and its
    // indexes may differ.
    if (!dt::GetArrayItem(array, i, &item, sizeof item)) continue;
    styles.push_back({platform::GetFixedCp1251(item.name, sizeof item.name), static_cast<std::uint32_t>(item.number)});
  }
  dt::DeleteArray(array);
  return true;
}

}  // namespace valvia
