#pragma once

#include <memory>

namespace roda {

class CDrawElement;
class RodaContext;

// The element of a command (3-12) working in the library's context; none for a command without one.
std::unique_ptr<CDrawElement> MakeElement(RodaContext& context, int command);

}  // namespace roda
