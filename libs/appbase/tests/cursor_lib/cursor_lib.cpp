// A test library that places a 20 mm segment with two cursor processes: the first point places it, the
// second turns it towards the point given.
#include "appbase/binding/host_binding.h"
#include "appbase/host/cursor_process.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"

namespace {

class SegmentProcess final : public appbase::CCursorProcess {
 public:
  int Draw(double /*x*/, double /*y*/, double /*angle*/) override {
    ++draws;
    return appbase::GetDocument2D()->DrawLine(0, 0, 20, 0, 1) != 0;
  }
  int draws = 0;
};

// Asks again with another prompt once the cursor has moved.
class PromptProcess final : public appbase::CCursorProcess {
 public:
  int OnMove(appbase::IParamStruct& request, appbase::IParamStruct& phantom, double x, double y, double angle) override {
    if (!changed) {
      SetPrompt(request, "Укажите вторую точку");
      refreshed = appbase::GetDocument2D()->RefreshPrompt(request, 0);
      changed = true;
    }
    return CCursorProcess::OnMove(request, phantom, x, y, angle);
  }
  bool changed = false;
  bool refreshed = false;
};

int& Draws() {
  static int draws = 0;
  return draws;
}

}  // namespace

APPBASE_CURSOR_CALLBACK_EXPORT()

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "AppbaseCursorTest"; }

DT_LIBRARY_EXPORT unsigned LIBRARYID() { return 0; }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    if (!appbase::BindHost() || !appbase::AttachActiveDocument() || !appbase::BindMath2D()) return;
    if (command == 2) {
      PromptProcess process;
      process.RunWithPrompt("Укажите точку", "");
      Draws() = process.refreshed ? 1 : 0;
      return;
    }
    if (command != 1) return;
    SegmentProcess first;
    if (!first.RunWithPrompt("Укажите точку", "")) return;
    SegmentProcess second;
    second.x = first.x;
    second.y = first.y;
    second.rotate = true;
    second.Run();
    Draws() = first.draws + second.draws;
  });
}

// How often the test library drew its object in the last command.
DT_LIBRARY_EXPORT int CursorTestDraws() { return Draws(); }

// The current process after the command (none: the processes have gone).
DT_LIBRARY_EXPORT int CursorTestCallWithoutProcess() {
  double x = 0, y = 0;
  return appbase::CursorCallback(0, &x, &y, nullptr, nullptr, 1);
}
