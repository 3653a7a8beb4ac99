#pragma once

#include <functional>

#include "roda/app/context.h"

namespace roda {

// Runs `rebuild` once for every view that holds an element of the library, that view current and the
// context's view scale its own, then makes the user's view current again. Walls of two views never
// meet, and what a rebuild draws again must stay in its own view whichever view the user works in.
// With no element anywhere it runs once, in the current view.
void InEveryPlanView(RodaContext& context, const std::function<void()>& rebuild);

// The number of the document's current view.
int CurrentViewNumberOf(const appbase::DocumentDriver& doc);
// Whether the object lies in the view of that number.
bool InViewNumber(const appbase::DocumentDriver& doc, dt::reference object, int view);

}  // namespace roda
