// The exports of the ventilation library: its name, menu, toolbar and the entry of every command,
// each behind the exception boundary.

#include <cstdint>
#include <memory>
#include <vector>

#include "vediruvavor/documents/aerocalc_call.h"
#include "vediruvavor/development/development_call.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/plan_vent.h"
#include "vediruvavor/elements/callbacks.h"
#include "vediruvavor/documents/flow_marks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/frame/commands.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "hostapi/library.h"
#include "vediruvavor/moves/macro_exp.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/moves/fan_insert_sink.h"
#include "vediruvavor/base/resource_ids.h"

namespace {

// Menu 828 in its resource order.
const std::vector<dt::LibraryMenuItem>& Menu() {
  using namespace vent::cmd;
  static const std::vector<dt::LibraryMenuItem> menu = {
      {0, kLibraryConfig, "Конфигурация библиотеки"},
      {0, kProjectConfig, "Конфигурация проекта"},
      {0, kNewSystem, "Новое построение системы вентиляции"},
      {0, kContinueSystem, "Продолжить построение системы вентиляции"},
      {0, kChangeViewPlane, "Изменить плоскость вида"},
      {0, kChangeLevels, "Изменить высотную отметку элементов системы"},
      {0, kStoreyPlan, "Поэтажный план"},
      {0, 0, "Аксонометрическая схема"},
      {1, kAxonScheme, "Создать аксонометрическую схему"},
      {1, kMarkLevels, "Проставить высотные отметки"},
      {1, kMarkElements, "Проставить обозначения элементов системы"},
      {0, 0, "Спецификация"},
      {1, kSpecification, "Создать спецификацию по ГОСТ 21.101-97"},
      {1, kSpecification110, "Создать спецификацию по ГОСТ 21.110-95"},
      {0, kEstimate, "Передать данные системы в программу сметы"},
      {0, kUnwrap, "Создать развертку элемента"},
      {0, kDatabaseEditor, "Редактор Базы Данных"},
  };
  return menu;
}

// RCDATA 3001: the buttons, no separator.
constexpr std::uint16_t kToolbar[] = {101, 102, 103, 104, 106, 105, 108, 107, 109, 114, 112, 111, 116, 113, 110};

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), [] {
    static const std::string name = vent::OwnText(vent::ids::kLibraryTitle);
    return name.c_str();
  });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return vent::kMenuId; }

DT_LIBRARY_EXPORT int LibToolBarId(int a, int b) { return vent::ToolBarId(a, b); }

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr), [&] {
    if (count) *count = static_cast<int>(Menu().size());
    return Menu().data();
  });
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  if (count) *count = static_cast<int>(std::size(kToolbar));
  return kToolbar;
}

// The host's library object for edits of placed elements with the host's own tools (kind 2).
DT_LIBRARY_EXPORT void LibObjInterfaceEntry(int kind, int type, void** out) {
  dt::Guarded("LibObjInterfaceEntry", [&] { vent::LibObjectEntry(kind, type, out); });
}

// The host hands the library its automation object once loaded (null takes it back): the library
// then hears the host's own moves, turns and copies of its fans, whose inserts go with them.
DT_LIBRARY_EXPORT bool LibInterfaceNotifyEntry(const std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  return dt::Guarded("LibInterfaceNotifyEntry", false, [&] {
    if (!root || !*root) {
      vent::UnadviseFanInsertSink();
      return true;
    }
    return vent::AdviseFanInsertSink();
  });
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] { vent::RunLibraryCommand(static_cast<int>(command)); });
}

// The element processes' callbacks, also reachable by name.
DT_LIBRARY_EXPORT int CallBackCur(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                  int dynamic) {
  return vent::CallBackCur(command, x, y, request, phantom, dynamic);
}

DT_LIBRARY_EXPORT int CallBackPlac(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                                   void* phantom, int dynamic) {
  return vent::CallBackPlac(command, x, y, angle, request, phantom, dynamic);
}

// The host hands each material item of a development's array to this when the array goes.
DT_LIBRARY_EXPORT void DelUserFunc(void* item) { vent::ReleaseMaterialItem(item); }

// The same for each section of the aerodynamic exchange's array.
DT_LIBRARY_EXPORT void DelUserFunc2(void* item) { vent::ReleaseSectionItem(item); }

// The document commands' marking processes: on a scheme (111, 112) and on a plan (air-flow marks).
DT_LIBRARY_EXPORT int CallBackForAkson(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                       int dynamic) {
  return dt::Guarded("CallBackForAkson", 0, [&] {
    return vent::CDocVent::CallBackForAkson(command, x, y, request, phantom, dynamic);
  });
}

DT_LIBRARY_EXPORT int CallBackSetPacx(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                      int dynamic) {
  return dt::Guarded("CallBackSetPacx", 0, [&] { return vent::CallBackSetPacx(command, x, y, request, phantom, dynamic); });
}

// The direction cursor of the view plane (106).
DT_LIBRARY_EXPORT int CallBackCV(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                                 int dynamic) {
  return dt::Guarded("CallBackCV", 0, [&] { return vent::CPlanVent::CallBackCV(command, x, y, request, phantom, dynamic); });
}
