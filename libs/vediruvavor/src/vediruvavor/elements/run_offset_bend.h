#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/elements/s_bend.h"
#include "hostapi/processes.h"
#include "hostapi/records.h"

namespace vent {


// The S-bend's far end: L along its angle from its base point, then S to the side it offsets to.
dt::MathPoint OffsetBendEnd(const CParamElem& piece);

// What a run through points asks of the S-bend it may put in.
class RunOffsetBend {
 public:
  virtual ~RunOffsetBend() = default;
  // Whether the run can offer S-bends at all.
  virtual bool Available() const = 0;
  // Fits the S-bend to the run's end, of the run's sheet; 0 when the catalogue has none for it.
  virtual std::int16_t PrepareForRun(const ParamTest& end, const CElemData& run) = 0;
  // Measures S and L with the cursor from the base point in the direction `angle`.
  virtual void TrackRun(double x, double y, double angle, double cursorX, double cursorY, dt::RequestInfo* request,
                        void* phantom) = 0;
  // Ends the measuring: its phantom is stored in the drawing (the objects stored are the answer) and
  // `out` describes the S-bend.
  virtual std::vector<dt::reference> FinishRun(CParamElem& out, dt::RequestInfo* request, void* phantom) = 0;
  // Places the S-bend as it was last measured.
  virtual void Replace() = 0;
  virtual void PlaceFromRecord(const CParamElem& piece) = 0;
};

// The run's S-bend.
std::unique_ptr<RunOffsetBend> MakeRunOffsetBend();

}  // namespace vent
