// A library that fails everywhere it can, to prove the exception boundary. Every command fails, and
// after FaultlibBreakIdentity so does every export of its identity and menu. Built twice: Faultlib runs its exports through the boundary helper as every library does; Rawfaultlib
// lets the exceptions out (FAULTLIB_UNGUARDED), as a careless library would, so the host's own guard
// is what stops them.

#include <cstdint>
#include <stdexcept>

#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "hostapi/processes.h"
#include "ui/messagebox.h"

namespace {

// The commands: each fails in its own way.
constexpr unsigned kThrowStandard = 1;  // a standard exception with a text
constexpr unsigned kThrowOther = 2;     // an exception of no standard type
constexpr unsigned kThrowInCallback = 3;  // a cursor process whose callback throws
constexpr unsigned kUnansweredQuestion = 4;  // a message box (a strict run without an answer fails)

#ifdef FAULTLIB_UNGUARDED
template <typename Result, typename Body>
Result Export(const char*, Result, Body&& body) {
  return body();
}
template <typename Body>
void Export(const char*, Body&& body) {
  body();
}
#else
template <typename Result, typename Body>
Result Export(const char* where, Result failed, Body&& body) noexcept {
  return dt::Guarded(where, failed, body);
}
template <typename Body>
void Export(const char* where, Body&& body) noexcept {
  dt::Guarded(where, body);
}
#endif

bool identityBroken = false;

// The identity exports answer `value` until the identity is broken, then throw `what`.
template <typename T>
T Identity(T value, const char* what) {
  if (identityBroken) throw std::runtime_error(what);
  return value;
}

const dt::LibraryMenuItem kMenu[] = {{0, 1, "Сбой"}};
const std::uint16_t kToolbar[] = {1};

int ThrowingCallback(int, double*, double*, dt::RequestInfo*, void*, int) {
  throw std::runtime_error("Точка вне контура детали");
}

void RunCommand(unsigned command) {
  switch (command) {
    case kThrowStandard:
      throw std::runtime_error("Деталь не построена: нет таблицы размеров");
    case kThrowOther:
      throw 42;
    case kThrowInCallback: {
      dt::RequestInfo request;
      request.prompt = "Укажите точку";
      request.callback = ThrowingCallback;
      double x = 0, y = 0;
      // The host ends the process as cancelled when its callback fails.
      if (dt::Cursor(request, x, y, nullptr) == 0) ui::MessageBox("Процесс прерван", "Сбой", ui::MB_OK);
      return;
    }
    case kUnansweredQuestion:
      ui::MessageBox("Продолжить?", "Сбой", ui::MB_YESNO);
      return;
    default:  // any other command does nothing
      return;
  }
}

}  // namespace

DT_LIBRARY_EXPORT void FaultlibBreakIdentity(int broken) { identityBroken = broken != 0; }

DT_LIBRARY_EXPORT const char* LIBRARYNAME() {
  return Export("LIBRARYNAME", static_cast<const char*>(nullptr), [] { return Identity("Сбойная", "no name table"); });
}

DT_LIBRARY_EXPORT unsigned LIBRARYID() {
  return Export("LIBRARYID", 0u, [] { return Identity(100u, "no menu id"); });
}

DT_LIBRARY_EXPORT int LibToolBarId(int, int) {
  return Export("LibToolBarId", 0, [] { return Identity(101, "no toolbar id"); });
}

DT_LIBRARY_EXPORT const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  return Export("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr), [&] {
    *count = 1;
    return Identity<const dt::LibraryMenuItem*>(kMenu, "no menu");
  });
}

DT_LIBRARY_EXPORT const std::uint16_t* LIBRARYTOOLBAR(int* count) {
  return Export("LIBRARYTOOLBAR", static_cast<const std::uint16_t*>(nullptr), [&] {
    *count = 1;
    return Identity<const std::uint16_t*>(kToolbar, "no toolbar");
  });
}

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  Export("LIBRARYENTRY", [&] { RunCommand(command); });
}
