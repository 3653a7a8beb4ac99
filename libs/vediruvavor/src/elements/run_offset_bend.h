#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "elements/elem_records.h"
#include "hostapi/processes.h"
#include "hostapi/records.h"

namespace vent {

#pragma pack(push, 1)
// One segment of a run drawn through points: its kind (1 straight, 20 S-bend) and, for an S-bend,
// where and how it was measured, with the block's tail from `materialIndex` on.
struct CParamElem {
  std::int32_t kind;
  double x, y;
  double angle;
  double a, b;
  double s, l;
  std::int16_t direction;
  std::int16_t orientation;
  char tail[sizeof(CElemData) - offsetof(CElemData, materialIndex)];
};
#pragma pack(pop)
static_assert(sizeof(CParamElem) == 590);

// The S-bend's far end: L along its angle from its base point, then S to the side it offsets to.
dt::MathPoint OffsetBendEnd(const CParamElem& piece);

// What a run through points asks of the S-bend it may put in.
class RunOffsetBend {
 public:
  virtual ~RunOffsetBend() = default;
  // Whether the run can offer S-bends at all.
  virtual bool Available() const = 0;
  // Fits the S-bend to the run's end; 0 when the catalogue has none for it.
  virtual std::int16_t PrepareForRun(const ParamTest& end) = 0;
  // Measures S and L with the cursor from the base point in the direction `angle`.
  virtual void TrackRun(double x, double y, double angle, double cursorX, double cursorY, dt::RequestInfo* request,
                        void* phantom) = 0;
  // Ends the measuring: its phantom is stored in the drawing and `out` describes the S-bend.
  virtual void FinishRun(CParamElem& out, dt::RequestInfo* request, void* phantom) = 0;
  // Places the S-bend as it was last measured.
  virtual void Replace() = 0;
  virtual void PlaceFromRecord(const CParamElem& piece) = 0;
};

// The run's S-bend.
std::unique_ptr<RunOffsetBend> MakeRunOffsetBend();

}  // namespace vent
