#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/elements/run_offset_bend.h"
#include "hostapi/records.h"
#include "hostapi/record_shapes.h"

namespace vent {

// A straight duct run drawn through picked points in one cursor process: straight on or turned by
// 45 or 90 degrees at every pick, with S-bends where chosen; when the process ends, the run is built
// of straight ducts, bends at its corners and the S-bends.
class CRubConst : public CElement {
 public:
  static constexpr int kStraight = 1;
  static constexpr int kOffset = 20;

  CRubConst();
  ~CRubConst() override;

  // Runs the process and builds the run from the block; on success the block becomes the last
  // straight piece's. False when no segment was recorded or a corner cannot be built.
  bool BuildRun(CElemData& block);
  static int CallBackC31(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  int OnRunStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

  // The heading the cursor snaps to: `relative` is the cursor's direction seen from the base point
  // against the last heading (0..360); after an S-bend the run goes straight on.
  static double SnapHeading(double lastHeading, double relative, int lastKind);

  int DrawShape(int) override { return 1; }
  int BlockSize() const override { return 0; }
  std::vector<std::uint8_t> WriteBlock() const override { return {}; }
  void ReadBlock(std::span<const std::uint8_t>) override {}
  int FitCatalogRow(int flag) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void AreaAndMass(CElemData&) const override {}
  bool ShowDialog(int) override { return true; }

  // The outline of the segment being drawn, under a local system at the start point.
  void DrawTrack(double x, double y, double angle, double length, double width);
  void PlaceStraight(const CElemData& piece);
  void PlaceBend(const CElemData& bend, int code);
  // Deletes the outlines and S-bend phantoms this run stored in the drawing (nothing while editing).
  void ClearRunTraces(bool editing);

  CConstRect rectDuct;
  CConstCir roundDuct;
  std::unique_ptr<RunOffsetBend> offsetBend;
  CElemData& run = data;  // the run's block: the caller's, fitted to the start connection
  dt::MathPoint point{};
  std::vector<dt::MathPoint> points;  // the start point once, then every later point twice
  std::vector<CParamElem> pieces;     // one per recorded segment
  int mode = kStraight;
  int lastKind = kStraight;
  std::uint8_t offsetAllowed = 0;
  std::int16_t offsetReady = -1;
  double offsetAngle = 0;
  double baseX = 0, baseY = 0;
  double heading = 0;
  double lastHeading = 0;
  int count = 0;  // twice the recorded segments
  std::uint8_t fromConnection = 0;
  double trackLength = 0;
  dt::RectangleRecord outline{};
  std::uint8_t firstCall = 1;
  std::uint8_t awaitingFirst = 0;
  std::vector<dt::reference> traces;  // what the process stored in the drawing

 private:
  bool RoundRun() const { return run.conn1.height <= kRoundBelow; }
  CConstRect& Duct() { return RoundRun() ? static_cast<CConstRect&>(roundDuct) : rectDuct; }
  const CConstRect& Duct() const { return RoundRun() ? static_cast<const CConstRect&>(roundDuct) : rectDuct; }
  int OnMove(double x, double y, dt::RequestInfo* request, void* phantom);
  int OnMenu(int command, dt::RequestInfo* request, void* phantom);
  int OnFirstPick(double x, double y, dt::RequestInfo* request, void* phantom);
  int OnNextPick(double x, double y, dt::RequestInfo* request, void* phantom);
  void SetMenu(int id, dt::RequestInfo* request, void* phantom);
  void NewTrackGroup();
  void StorePhantom();
  void DeleteTrackGroup();
  void Finish(bool clearTraces);
  // Builds the recorded segments; false (nothing built) when a corner cannot be built.
  bool BuildSegments(CElemData& piece);
};

}  // namespace vent
