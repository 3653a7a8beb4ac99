#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roda/app/context.h"
#include "roda/elements/element_data.h"
#include "hostapi/automation.h"

namespace roda {

using dt::automation::IParamStruct;

// Run modes.
inline constexpr int kModeNew = 0, kModeEdit = 1, kModeHotPoints = 2, kModeExternal = 3;
// Input types: how a new element takes its points.
inline constexpr int kInputCursor = 0, kInputPlacement = 1, kInputStrain = 2, kInputRedefine = 3,
                     kInputContinuous = 4;

// The command every element runs as.
class CCommandElement {
 public:
  virtual ~CCommandElement() = default;
  virtual bool Run(int cmd, int runMode) {
    command = cmd;
    mode = runMode;
    return true;
  }
  virtual int OnCursor(int, double*, double*, IParamStruct*, IParamStruct*, int) { return 0; }
  virtual int OnPlacement(int, double*, double*, double*, IParamStruct*, IParamStruct*, int) { return 0; }
  virtual int OnStrain(int, double*, double*, IParamStruct*, IParamStruct*, int) { return 0; }
  virtual int OnStrainInfinity(int, double*, double*, IParamStruct*, IParamStruct*, int) { return 0; }

  int command = 0;
  int mode = 0;
};

// What the host's hot-point editing reads of a hot point.
struct HotPointRecord {
  double x = 0, y = 0;
  const char* name = nullptr;
  void* module = nullptr;
};

// The base of every drawn element: dialog, then the host's process; drawn into a temporary group
// that is the phantom and becomes the document's macro object; stored with its parameter block.
class CDrawElement : public CCommandElement {
 public:
  explicit CDrawElement(RodaContext& context);
  ~CDrawElement() override;

  bool Run(int cmd, int runMode) override;
  int OnCursor(int cmd, double* px, double* py, IParamStruct* request, IParamStruct* phantom, int dynamic) override;
  int OnPlacement(int cmd, double* px, double* py, double* pangle, IParamStruct* request, IParamStruct* phantom,
                  int dynamic) override;
  int OnStrain(int cmd, double* px, double* py, IParamStruct* request, IParamStruct* phantom, int dynamic) override;
  int OnStrainInfinity(int cmd, double* px, double* py, IParamStruct* request, IParamStruct* phantom,
                       int dynamic) override;

  virtual int StoreParams(int flag);
  virtual dt::reference Draw(bool erase, bool setPlacement, int flag);
  virtual void* GetEditData() { return nullptr; }
  virtual int BeginEdit(int) { return 1; }
  virtual int EndEdit(int, void*) { return 1; }
  virtual bool GetHotPoint(HotPointRecord*, int) { return false; }
  virtual bool SetHotPoint(const double*, int) { return false; }
  virtual bool GetHotPointHint(int, const char**) { return false; }
  virtual int QueryEdit(int) { return 1; }
  virtual void OnPlaced() {}
  virtual void StartInput();
  virtual void Redefine();
  virtual void StartCursor(int dynamic, double scale, double angle, double x, double y);
  virtual void StartPlacement(int dynamic, double scale, double angle, double x, double y);
  virtual void StartStrain(bool continuous);
  virtual bool PrepareDraw();
  virtual void DrawBody() = 0;

  void SetPosition(double px, double py);
  void SetAngle(double a);
  // Draws the element anew where the macro under edit stands and stores it as the edit's
  // replacement, so that a rebuild that follows within the edit draws its walls as new objects.
  void RedrawInEditedFrame();
  void SetEnd(double px, double py);
  // Whether the element is drawn again into a frame the host's mirror turned over: the stored object
  // it stands for (the macro under edit when none).
  bool DrawsInMirroredFrame() const;

  CElementData& Data() { return *data; }
  // The document the element reads and draws into: its entry's.
  const appbase::DocumentDriver& Document() const { return context_.Document(); }
  IParamStruct* Params() { return params.get(); }

  bool waitFirstPoint = false;
  bool continueInput = true;
  // Drawn again from its stored record by the rebuild: the element keeps its creation time.
  bool redrawingStored = false;
  std::unique_ptr<CElementData> data;
  dt::reference group = 0;
  std::shared_ptr<IParamStruct> params;

 protected:
  // The record's declaration: run by the subclass once it made its record.
  void Declare();

  RodaContext& context_;

 private:
  void RefreshPhantom(IParamStruct* phantom, bool erase, bool setPlacement);
  // The input's last point: the element ends there, is stored and placed; true when the input goes on
  // with a next element.
  bool EndAt(IParamStruct* phantom, double x, double y);
  // The group into the phantom: the host's record (2) and the phantom's own parameters.
  void SetPhantomGroup(IParamStruct& phantom, dt::reference group) const;
  // Runs the host's cursor process with the callback until the person ends it or a callback answers 0.
  void RunProcess(const char* callback, int dynamic, int phantomKind, double scale, double angle, double x, double y,
                  bool placement);
  int phantomKind_ = 0;
  int lastAnswer_ = 1;
};

// Cursor callbacks by export name.
inline constexpr const char* kCursorCallback = "CALLBACKPROCCURSOR";
inline constexpr const char* kPlacementCallback = "CALLBACKPROCPLACEMENT";
inline constexpr const char* kStrainCallback = "CALLBACKPROCSTRAIN";
inline constexpr const char* kStrainInfinityCallback = "CALLBACKPROCSTRAININFINITY";

}  // namespace roda
