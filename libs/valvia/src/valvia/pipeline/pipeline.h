#pragma once

#include <memory>
#include <string>

#include "valvia/element/element.h"
#include "hostapi/processes.h"
#include "valvia/pipeline/dock_points.h"
#include "valvia/pipeline/pipeline_record.h"

namespace valvia {

// The attribute a pipeline group keeps its record in, and the file that declares it.
inline constexpr double kPipeLineAttrType = 140902446828.0;
inline constexpr char kAttrFileName[] = "Valvia.lat";
// A pipeline's identity: 1 + a random number below this.
inline constexpr int kMaxPipeLineId = 32767;

// What new elements are placed for.
inline constexpr int kKindFirst = 0;     // the first element of a new pipeline
inline constexpr int kKindDock = 1;      // attaching at connection points
inline constexpr int kKindPoints = 2;    // pipes fitted between picked points
inline constexpr int kKindPlace = 3;     // placement of elements
// The running placement mode.
inline constexpr int kRunIdle = 0;
inline constexpr int kRunFirst = 1;
inline constexpr int kRunDock = 2;
inline constexpr int kRunPoints = 3;
inline constexpr int kRunPlace = 4;

// Snapping to a free point: strictly within this in x and in y. Joining two points: within kJoin.
inline constexpr double kSnap = 1.0;
inline constexpr double kJoin = 0.0001;

// A pipeline being built (commands 15, 16, 23): a group in the drawing that collects elements placed
// one after another at free connection points, all sharing one set of pipeline parameters, kept as
// the group's attribute so that a saved drawing's pipeline can be continued.
class CPipeLine {
 public:
  CPipeLine();
  ~CPipeLine();
  CPipeLine(const CPipeLine&) = delete;
  CPipeLine& operator=(const CPipeLine&) = delete;

  PipeLineRecord& Record() { return record_; }
  int Kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  int Mode() const { return mode_; }
  int Id() const { return id_; }
  dt::reference Group() const { return group_; }
  CElement* Element() { return element_.get(); }
  DockPointHolder& Points() { return points_; }

  void LoadDefaults();
  void SaveDefaults();
  // The parameter dialog: 0 without the pipeline table, 1 when taken, any other value when cancelled
  // or refused.
  int EditParams();
  bool ApplyRecord(const PipeLineRecord& record);
  void ApplyToElement();
  bool SetElement(std::unique_ptr<CElement> element);
  // -1 no such element, 1 added, 0 it does not fit the pipeline.
  int AddElement(int command);
  bool ChooseAndAddElement(bool repeat);
  bool RegisterDockPoints(double x, double y, double angle, bool markers);
  void SnapToDock(const DockPoint& point, double& x, double& y, double& angle) const;
  bool Build();
  bool NewPipeLine();
  bool ContinuePipeLine(dt::reference group);
  // Takes a stored pipeline in: its record and id from the attribute, its free points from its
  // elements (messages 4406 for an unreadable one, 4401 when no point is free). ContinuePipeLine then
  // builds on it.
  bool ReadStored(dt::reference group);
  bool WriteAttr();

  static int CallBackHandler1(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                              void* phantom, int dynamic);
  static int CallBackHandler2(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  static int CallBackHandler3(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  int HandleCommand(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                    int dynamic);
  int HandlePipeCommand(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

 private:
  int ElementModeOfKind() const;
  bool FitElement(const PipeParams& params, float sTolerance, std::uint8_t chosen);
  int MenuOfMode() const;
  void SetCode(dt::RequestInfo* request, void* phantom, int code);
  // Looks for a free point near the cursor and follows it: the point, angle and the element's fit.
  const DockPoint* Snap(double& x, double& y, double& angle);
  void RebuildPhantomOf(void* phantom);
  bool AfterPlacement(double x, double y, double angle);
  void PreparePickPhantom(dt::PhantomRecord& phantom);
  void ReleasePickPhantom(dt::PhantomRecord& phantom);

  PipeLineRecord record_{};
  int kind_ = kKindFirst;
  int mode_ = kRunIdle;
  dt::reference group_ = 0;
  dt::reference attribute_ = 0;
  DockPointHolder points_;
  std::uint8_t done_ = 0;
  std::uint8_t chosen_ = 1;
  std::unique_ptr<CElement> element_;
  int id_ = 0;
  int key_ = 1;
  double lastAngle_ = 0;
  std::int16_t pickStep_ = 1;
  float pickDistance_ = 0;
  double second_[2] = {};
  double first_[2] = {};
  bool fits_ = true;  // the placement fits the connection point it snapped to
};

// The pipeline being built while its placement runs; nullptr otherwise.
CPipeLine* CurrentPipeLine();

// The attribute password kept in Valvia.ini ([Attributes] Password); empty when the file has none.
std::string AttrPassword();
// True when Valvia.lat is there; otherwise message 4418 with the file's name.
bool CheckLatFile();

void NewPipeLineCommand();
void ContinuePipeLineCommand(int command);

}  // namespace valvia
