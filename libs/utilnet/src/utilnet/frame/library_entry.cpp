// The library's exports: identity, menu, toolbars and the command entry.

#include <array>
#include <memory>
#include <cstdint>
#include <string>

#include "utilnet/host/host_application.h"
#include "utilnet/frame/dispatch.h"
#include "utilnet/host/hot_point_object.h"
#include "utilnet/host/notify_sinks.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/lib_object.h"
#include "hostapi/library.h"

namespace {

using namespace utilnet;

constexpr std::uint16_t kEnd = 0xFFFF;

// The first number is the level: 0 for a top entry, 1 for an entry under the heading before it.
// Headings carry command 0, so kDivide to kMerge belong to the first heading.
const dt::LibraryMenuItem kMenu[] = {
    {0, 0, "Редактирование коммуникаций"},
    {1, cmd::kDivide, "Разделить на сегменты"},
    {1, cmd::kBreak, "Разбить в точке"},
    {1, cmd::kJoin, "Соединить участки"},
    {1, cmd::kMerge, "Объединить последовательные участки"},
    {0, cmd::kEquipment, "Разместить оборудование"},
    {0, cmd::kFittings, "Разместить арматуру"},
    {0, cmd::kParts, "Разместить детали"},
    {0, cmd::kOther, "Разместить прочие элементы"},
    {0, cmd::kSegment, "Создать участок коммуникации"},
    {0, cmd::kSettings, "Параметры библиотеки"},
    {0, 0, "Оформление"},
    {1, cmd::kSpecification, "Создать объекты спецификации"},
    {1, cmd::kPositions, "Простановка позиций"},
    {1, cmd::kAnnotations, "Аннотирование"},
};

// The toolbar lists as the resources hold them, each ending in 0xFFFF (not counted).
constexpr std::array<std::uint16_t, 9> kMainToolbar = {cmd::kSegment, cmd::kFittings, cmd::kEquipment,
                                                       cmd::kParts,   cmd::kOther,    cmd::kBreak,
                                                       cmd::kSpecification, cmd::kSettings, kEnd};
// Opened from the kBreak button of the main toolbar, and lists kBreak again as its own first
// button.
constexpr std::array<std::uint16_t, 5> kEditToolbar = {cmd::kBreak, cmd::kDivide, cmd::kJoin, cmd::kMerge, kEnd};
// Opened from the kSpecification button in the same way.
constexpr std::array<std::uint16_t, 4> kDocumentationToolbar = {cmd::kSpecification, cmd::kPositions,
                                                                cmd::kAnnotations, kEnd};

// Gives the count without the end mark: the nine elements of kMainToolbar are reported as 8. The
// pointer stays valid after the return because the lists are static; a null count is allowed.
template <std::size_t N>
const std::uint16_t* Listed(const std::array<std::uint16_t, N>& list, int* count) {
  if (count) *count = static_cast<int>(N - 1);
  return list.data();
}

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] {
    // Static so that the returned pointer outlives the call; the text is loaded once, on the first
    // call.
    static const std::string title = LoadStr(ids::kLibraryTitle);
    return title.c_str();
  });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return ids::kLibraryMenu; }

// Bar 1 with flag 0 is the one pair that has a toolbar; any other gives -1.
DT_LIBRARY_EXPORT int LibToolBarId(int bar, int flag) { return bar == 1 && flag == 0 ? ids::kMainToolbar : -1; }

DT_LIBRARY_EXPORT unsigned LIBRARYBMPSIZE() { return ids::kBitmapSize; }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  // Taken from the array itself, so a new menu entry is counted without further change; the
  // present table gives 15.
  if (count) *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) { return Listed(kMainToolbar, count); }

// The id is a button's bitmap id, that is kFirstButtonBitmap plus the command. Just the kBreak and
// kSpecification buttons have a list below them; for other ids the count is set to 0 and the
// result is null.
DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYSUBTOOLBAR(int id, int* count) {
  if (id == ids::kFirstButtonBitmap + cmd::kBreak) return Listed(kEditToolbar, count);
  if (id == ids::kFirstButtonBitmap + cmd::kSpecification) return Listed(kDocumentationToolbar, count);
  if (count) *count = 0;
  return nullptr;
}

// The work is done in RunLibraryCommand; this entry converts the number to int and runs the call
// inside Guarded.
DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { RunLibraryCommand(static_cast<int>(command)); });
}

DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int command, dt::ILibHPObject** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] {
    // Tested before anything is created, since a new object would have nowhere to go.
    if (!out) return;
    // When no object is made for the kind and command, *out keeps the value the caller put there.
    if (dt::ILibHPObject* object = CreateHotPointObject(kind, command)) *out = object;
  });
}

// The host hands the library its application object once loaded (null takes it back): the event sinks
// are advised on it.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    // A null pointer and a pointer to an empty shared_ptr both mean that the application is taken
    // back. The sinks are removed before the application object is released.
    if (!root || !*root) {
      UnadviseNotifySinks();
      libkit::ReleaseApplication7();  // bound by an event since the last command: it goes with the library
      return true;
    }
    // The result tells the host whether the sinks were advised; the object passed in is not handed
    // on.
    return AdviseNotifySinks();
  });
}
