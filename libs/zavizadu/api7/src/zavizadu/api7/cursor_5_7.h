#pragma once

#include <cstdint>
#include <memory>

#include "zavizadu/api7/process_client.h"
#include "hostapi/automation_params.h"
#include "hostapi/types.h"

namespace api7 {

using dt::automation::IParamStruct;
using ParamDriver = std::shared_ptr<IParamStruct>;

// The host's cursor process of the automation document bound to an API-7 process (the document's
// 216): the request and phantom records, the step dispatcher and the current process, which the
// module's exported callbacks reach. One process exists at a time; it is made on a command's stack.
class CCursor_5_7 : public CProcessClient {
 public:
  // Resets the process and makes it the current one.
  CCursor_5_7();
  // Stops being the current process.
  ~CCursor_5_7() override;

  // Appends a page id; the clear flag empties the list first.
  void AddCommand(int pageId, bool clear);
  // What commands call: Prepare, the prompt (and second text with the request's option), then Run.
  bool Start(int titleId, int promptId, int secondId, int requestOption, int runOption);

  virtual bool Run(int titleId, IParamStruct& request, IParamStruct& phantom, int option);
  virtual bool Prepare();
  virtual bool PreparePhantom();
  virtual dt::reference DrawPhantom(double x, double y, double angle);
  virtual bool DeletePhantomObject(IParamStruct& group);
  // A point given (command -1); the phantom's group record is `group`.
  virtual int OnPoint(IParamStruct& request, IParamStruct& group, double x, double y, double angle);
  virtual int OnCommand(IParamStruct& request, IParamStruct& group, int command);
  // The cursor moved.
  virtual int OnMove(IParamStruct& request, IParamStruct& group, double x, double y, double angle);
  virtual double GetAngle() const { return angle_; }
  virtual dt::reference GetCurrentObject() const = 0;
  virtual void SetCurrentObject(dt::reference object) = 0;
  virtual void DrawObject(double x, double y, double angle) = 0;
  virtual int OnCallback(int command, double x, double y, IParamStruct* request, IParamStruct* phantom, int dynamic);

  static CCursor_5_7* Current();
  // The process's own callback of six arguments: 0 without a current process.
  static int CallBackP(int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic);
  double ResultX() const { return x_; }
  double ResultY() const { return y_; }

 protected:
  bool firstStep_ = true;
  std::int16_t pointIndex_ = 0;
  int promptId_ = -1;
  double x_ = 0, y_ = 0, angle_ = 0;
  int lastResult_ = 0;
  int spare_ = 0;
  ParamDriver request_;
  ParamDriver phantom_;
};

// The export names a module gives its callbacks (the cursor's with six arguments, the placement's
// with seven); the concrete library's by default.
void SetCallbackExports(const char* cursor, const char* placement);
inline constexpr const char* kCursorCallback57 = "CALLBACKPROCCURSOR_5_7_C";
inline constexpr const char* kPlacementCallback57 = "CALLBACKPROCCURSOR_5_7_P";

// What the module's exported callbacks do: forward to the current process (the values of x and y).
// Without a current process both answer 1.
int ForwardCursorCallback(int command, double* x, double* y, IParamStruct* request, IParamStruct* phantom, int dynamic);
int ForwardPlacementCallback(int command, double* x, double* y, void* unused, IParamStruct* request,
                             IParamStruct* phantom, int dynamic);

}  // namespace api7
