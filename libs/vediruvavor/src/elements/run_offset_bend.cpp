#include "elements/run_offset_bend.h"

#include "hostapi/geometry.h"

namespace vent {
namespace {

// Until the S-bend element takes part, a run offers no S-bends.
class NoOffsetBend : public RunOffsetBend {
 public:
  bool Available() const override { return false; }
  std::int16_t PrepareForRun(const ParamTest&) override { return 0; }
  void TrackRun(double, double, double, double, double, dt::RequestInfo*, void*) override {}
  void FinishRun(CParamElem&, dt::RequestInfo*, void*) override {}
  void Replace() override {}
  void PlaceFromRecord(const CParamElem&) override {}
};

}  // namespace

dt::MathPoint OffsetBendEnd(const CParamElem& piece) {
  const dt::MathPoint along = dt::MovePoint(piece.x, piece.y, piece.angle, piece.l);
  return dt::MovePoint(along.x, along.y, piece.angle + (piece.direction != 0 ? 90 : -90), piece.s);
}

std::unique_ptr<RunOffsetBend> MakeRunOffsetBend() { return std::make_unique<NoOffsetBend>(); }

}  // namespace vent
