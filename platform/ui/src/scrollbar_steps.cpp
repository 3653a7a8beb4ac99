// The "scroll" step of scroll bars: {"scroll": "pScrollBarS", "to": 60} drags the thumb to a
// position; {"scroll": ..., "line": -2} or "page": 1 clicks the arrows or the track that often.
#include "ui/driver_steps.h"
#include "ui/scrollbar.h"

namespace ui {
namespace {

constexpr int kMaxClicks = 100000;

// ScrollStep calls this only with a key it has found in the body. A negative count clicks back and
// a positive one forward: -2 for "line" gives two scLineUp scrolls.
void ScrollBy(TScrollBar& bar, const StepContext& step, const char* key, TScrollCode back, TScrollCode forward) {
  const auto& count = step.Body()[key];
  if (!IsWholeInt(count) || count.get<int>() < -kMaxClicks || count.get<int>() > kMaxClicks)
    step.Fail(std::string("\"") + key + "\" must be a whole number of steps from -100000 to 100000");
  const int n = count.get<int>();
  step.Trace("scroll " + step.Name() + " " + key + " " + std::to_string(n));
  for (int i = 0; i < (n < 0 ? -n : n); ++i) bar.Scroll(n < 0 ? back : forward);
  // The end of scrolling is told once after all the clicks, even when the count is 0.
  bar.Scroll(scEndScroll);
}

void ScrollStep(TScrollBar& bar, const StepContext& step) {
  const auto& body = step.Body();
  // The keys are tried in this order, so "to" wins when several are given.
  if (body.contains("to")) {
    if (!IsWholeInt(body["to"])) step.Fail("\"to\" must be a whole number");
    const int to = body["to"].get<int>();
    step.Trace("scroll " + step.Name() + " to " + std::to_string(to));
    // OnScroll handlers see the codes of a whole drag: tracking, the final position, then the end.
    bar.Scroll(scTrack, to);
    bar.Scroll(scPosition, to);
    bar.Scroll(scEndScroll);
    // Scroll clamps its target, so asking for 60 on a bar that ends at 50 leaves it at 50; the
    // trace then shows where it stopped.
    if (bar.Position() != to) step.Trace("  " + step.Name() + " is at " + std::to_string(bar.Position()));
  } else if (body.contains("line")) {
    ScrollBy(bar, step, "line", scLineUp, scLineDown);
  } else if (body.contains("page")) {
    ScrollBy(bar, step, "page", scPageUp, scPageDown);
  } else {
    step.Fail("a scroll needs \"to\", \"line\" or \"page\"");
  }
}

const StepRegistration scrollSteps{StepFor<TScrollBar>("scroll", ScrollStep)};

}  // namespace
}  // namespace ui
