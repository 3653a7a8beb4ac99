#include "vediruvavor/elements/run_offset_bend.h"

#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

// The S-bend element working inside the run: it measures with the run's cursor and leaves what it
// measured for the run to build.
class RunSBend : public RunOffsetBend {
 public:
  RunSBend() { bend_.TakeInsulation(); }
  ~RunSBend() override { DropPhantom(); }
  bool Available() const override { return true; }
  std::int16_t PrepareForRun(const ParamTest& end, const CElemData& run) override {
    bend_.data.materialIndex = run.materialIndex;
    bend_.data.density = run.density;
    bend_.data.thickness = run.thickness;
    return bend_.PrepareForRun(end) ? 1 : 0;
  }
  void TrackRun(double x, double y, double angle, double cursorX, double cursorY, dt::RequestInfo* request,
                void*) override {
    Working working(bend_);
    bend_.rebuild = 1;
    bend_.baseX = x, bend_.baseY = y;
    bend_.data.anchor = 1;
    bend_.data.angle = angle;
    bend_.measureState = 3;
    bend_.OnDirection(cursorX, cursorY, request);
  }
  std::vector<dt::reference> FinishRun(CParamElem& out, dt::RequestInfo*, void*) override {
    Working working(bend_);
    bend_.measureState = 4;
    bend_.needsDialog = 0;
    std::vector<dt::reference> stored;
    const dt::reference group = bend_.phantomGroup;
    if (group != 0 && dt::ExistObj(group)) {
      stored = dt::GroupObjects(group);
      if (!(dt::GroupStorable(group) && dt::StoreTmpGroup(group))) stored.clear();
      dt::ClearGroup(group);
    }
    bend_.phantomGroup = bend_.phantomObject = 0;
    out = bend_.RunRecord();
    return stored;
  }
  void Replace() override {
    bend_.data.anchor = 1;
    bend_.PlaceFinal(bend_.baseX, bend_.baseY, bend_.data.angle);
  }
  void PlaceFromRecord(const CParamElem& k) override {
    bend_.PlaceFromRecord(k.a, k.b, k.x, k.y, k.angle, k.s, k.l, k.direction, k.orientation);
  }

 private:
  // The S-bend counts as working inside the run while it measures: other menus, a thin outline.
  struct Working {
    explicit Working(CTurnSRect& b) : bend(b) { bend.type = CTurnSRect::kRunType; }
    ~Working() { bend.type = kOwnType; }
    CTurnSRect& bend;
  };
  static constexpr int kOwnType = types::kSBend;
  void DropPhantom() {
    if (bend_.phantomGroup != 0 && dt::ExistObj(bend_.phantomGroup)) dt::DeleteGroup(bend_.phantomGroup);
    bend_.phantomGroup = bend_.phantomObject = 0;
  }
  CTurnSRect bend_;
};

}  // namespace

dt::MathPoint OffsetBendEnd(const CParamElem& piece) {
  const dt::MathPoint along = dt::MovePoint(piece.x, piece.y, piece.angle, piece.l);
  return dt::MovePoint(along.x, along.y, piece.angle + (piece.direction != 0 ? 90 : -90), piece.s);
}

std::unique_ptr<RunOffsetBend> MakeRunOffsetBend() { return std::make_unique<RunSBend>(); }

}  // namespace vent
