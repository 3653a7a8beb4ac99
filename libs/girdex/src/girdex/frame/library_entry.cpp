// Girdex's own file: the three functions the host calls and the string table Girdex1 reads. Girdex1
// is linked at load time: without it Girdex does not load.
#include <memory>
#include <string>

#include "girdex/frame/dispatcher.h"
#include "girdex/frame/external_object.h"
#include "girdex/frame/delete_sink.h"
#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/cfg_file.h"
#include "girdex1/services.h"
#include "hostapi/boundary.h"
#include "hostapi/lib_object.h"
#include "hostapi/library.h"

namespace {

// The settings are read once per load (the first command that needs them): Girdex1, which holds
// them, may have stayed loaded since an earlier load of ours, with that session's settings.
const bool kSettingsUnread = [] {
  girdex1::FORGETCFGFILE();
  return true;
}();

// The message buffer: the text DisplayLibraryName returns, refilled on every call.
std::string nameBuffer;
constexpr int kNameBufferSize = 256;

using namespace girdex::ids;

// Menu 10: level 0 top items and popups (command 0), deeper levels their items.
const dt::LibraryMenuItem kMenu[] = {
    {0, kCmdProjectData, "Общие данные проекта"},
    {0, kCmdLattice, "Формирование геометрической схемы"},
    {0, 0, "Ввод элементов конструкции"},
    {1, 0, "Профиль"},
    {2, kCmdNewProfile, "Новый профиль"},
    {2, kCmdProfileBySample, "Профиль по образцу"},
    {1, 0, "Узлы"},
    {2, kCmdSimpleJoint, "Простое соединение"},
    {2, kCmdButtJoint, "Стыковое соединение"},
    {2, kCmdCrossJoint, "Крестовое соединение"},
    {2, kCmdGussetJoint, "Фасонное соединение"},
    {2, kCmdButtGusset, "Стыковая фасонка"},
    {2, kCmdSpider, "Паук"},
    {2, kCmdJointBySample, "Узел по образцу"},
    {0, 0, "Редактирование конструкции"},
    {1, kCmdDeleteProfile, "Удаление профиля"},
    {1, kCmdDeleteJoint, "Удаление узла"},
    {1, kCmdControl, "Контроль конструкции"},
    {1, kCmdReplaceProfiles, "Замена профилей"},
    {0, 0, "Формирование рабочей документации"},
    {1, kCmdDetailing, "Деталировка"},
    {1, kCmdAssembly, "Сборочный чертёж"},
    {1, kCmdMarksList, "Ведомость отправочных марок"},
    {1, kCmdHardwareList, "Ведомость метизов"},
    {1, kCmdMetalList, "Выборка металлов"},
    {0, kCmdJointDesignation, "Редактировать обозначение узла"},
};

}  // namespace

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return kLibraryId; }

DT_LIBRARY_EXPORT const char* DisplayLibraryName() {
  return dt::Guarded("DisplayLibraryName", static_cast<const char*>(""), [] {
    nameBuffer = girdex1::_LoadStr_(kStrLibraryName, girdex::GirdexModule(), kNameBufferSize);
    return nameBuffer.c_str();
  });
}

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { girdex::DispatchCommand(static_cast<int>(command & 0xFFFF)); });
}

// The library object the host asks for when the person changed Girdex's macros with its own tools.
DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, dt::ILibHPObject** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] { girdex::LibObjectEntry(kind, type, reinterpret_cast<void**>(out)); });
}

// The host hands over its application object once it holds the library (null when it lets it go):
// the library hears the person's delete meanwhile.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (root == nullptr || !*root) {
      girdex::UnadviseDeleteSink();
      return true;
    }
    return girdex::AdviseDeleteSink();
  });
}

// Girdex's string table as Girdex1 reaches it.
DT_LIBRARY_EXPORT const char* LibraryString(int id) { return girdex::OwnString(id); }
