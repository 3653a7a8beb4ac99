/*
 * Binds the host's application object and, through it, asks this library to rebuild by way of the
 * active sheet. Each step of PostRebuild needs the object from the step before, so it stops with
 * false at the first one missing.
 */
#include "utilnet/host/host_application.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "libkit/com_ptr.h"
#include "ui/messagebox.h"

namespace utilnet {
namespace {

constexpr int kRebuildCommand = 50;
constexpr const char* kNoApplication = "Не найдена библиотека ";

namespace com = dt::com;
namespace app7 = dt::app7;
using libkit::Call;
using libkit::ComPtr;

}  // namespace

void AttachApplication() { libkit::BindApplication7(LoadStr(ids::kApplicationModule)); }

// Binding reports nothing itself, so success is judged by whether Application7 then gives an
// object.
bool AttachApplicationOrSay() {
  AttachApplication();
  if (libkit::Application7()) return true;
  LibMessage(kNoApplication + LoadStr(ids::kApplicationModule), ui::MB_ICONERROR);
  return false;
}

bool PostRebuild(bool flag) {
  AttachApplication();
  app7::IApplication* application = libkit::Application7();
  if (!application) return false;
  ComPtr<com::IUnknown> active;
  Call<app7::IApplication>(application->ActiveSheet(active.Out()));
  // Null when no document is active or the active one is not a sheet.
  const auto sheet = active.Query<app7::ISheetDocument>();
  if (!sheet) return false;
  ComPtr<app7::IView> libraries;
  Call<app7::ISheetDocument>(sheet->Libraries(libraries.Out()));
  if (!libraries) return false;
  ComPtr<app7::INamedObject> library;
  Call<app7::IView>(libraries->Library(LoadStr(ids::kLibraryTitle), library.Out()));
  if (!library) return false;
  std::int16_t result = 0;
  Call<app7::INamedObject>(library->RunCommand(kRebuildCommand, 0, flag ? 1 : 0, &result));
  // True means the command was issued; the value returned in result is not examined.
  return true;
}

}  // namespace utilnet
