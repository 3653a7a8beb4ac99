#pragma once

#include <memory>
#include <string>

#include "appbase/binding/host_binding.h"
#include "hostapi/export.h"

namespace appbase {

using dt::automation::IParamStruct;
using ParamDriver = std::shared_ptr<IParamStruct>;

// The interactive placement of a library object: the host's cursor process (its 117) with a phantom
// group, calling back into the library through the export CALLBACKPROCCURSORZARVO, which forwards to the
// current process. A command derives, draws its object in Draw and calls Run or RunWithPrompt.
class CCursorProcess {
 public:
  CCursorProcess() = default;
  // Stops being the current process; a process current in its place stays so.
  virtual ~CCursorProcess();
  CCursorProcess(const CCursorProcess&) = delete;
  CCursorProcess& operator=(const CCursorProcess&) = delete;

  virtual dt::reference GetObject() const { return object_; }
  virtual void SetObject(dt::reference object) { object_ = object; }
  virtual void OnPlaced(dt::reference /*object*/) {}
  virtual int MoveObject(dt::reference object, double x, double y, double angle);
  virtual void Update(dt::reference object, double x, double y, double angle, bool move, bool placed);
  virtual double CalcAngle(double x1, double y1, double x2, double y2);
  virtual int OnCommand(IParamStruct& request, IParamStruct& phantom, int command);
  virtual int OnCallback(int command, double x, double y, IParamStruct* request, IParamStruct* phantom, int dynamic);
  virtual int OnStep(IParamStruct& request, IParamStruct& phantom, double x, double y, double angle);
  // Draws the object into the open macro; the base draws a circle of radius 50 at the origin.
  virtual int Draw(double x, double y, double angle);
  virtual int OnMove(IParamStruct& request, IParamStruct& phantom, double x, double y, double angle);
  virtual int OnFinish(IParamStruct& request, IParamStruct& phantom, double x, double y, double angle);
  virtual dt::reference DrawAt(IParamStruct& phantom, double x, double y, double angle);
  virtual dt::reference GetInitialGroup() const { return 0; }

  bool Attach(ParamDriver& request, ParamDriver& phantom);
  bool PreparePhantom(const ParamDriver& phantom);
  // One whole cursor process; true when the person gave a point (then in x and y). Option 7 is set only
  // with option 8.
  bool Run(int option9 = 0, int option8 = 0, int option7 = 0);
  bool RunWithPrompt(const std::string& prompt, const std::string& second, int option7 = 0);

  static void SetPrompt(IParamStruct& request, const std::string& text);
  static void SetCursorType(IParamStruct& request, int value);
  static void SetCursorFlags(IParamStruct& request, int value);
  static void SetCursorMode(IParamStruct& request, int value);

  double x = 0, y = 0;
  double angle = 0;
  bool rotate = false;

 protected:
  bool firstStep_ = true;
  int lastResult_ = 0;
  dt::reference object_ = 0;
};

// The process the export forwards to; null when none is current.
CCursorProcess* GetCurrentCursorProcess();
// What the export does: 0 without a current process.
int CursorCallback(int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic);

inline constexpr const char* kCursorCallbackExport = "CALLBACKPROCCURSORZARVO";

}  // namespace appbase

// The export a library that runs cursor processes defines once, at namespace scope.
#define APPBASE_CURSOR_CALLBACK_EXPORT()                                                                      \
  DT_LIBRARY_EXPORT int CALLBACKPROCCURSORZARVO(int command, double* x, double* y,                           \
                                                dt::automation::IParamStruct* request,                       \
                                                dt::automation::IParamStruct* phantom, int dynamic) {        \
    return appbase::CursorCallback(command, x, y, request, phantom, dynamic);                                \
  }
