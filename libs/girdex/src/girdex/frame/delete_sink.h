#pragma once

// While the host holds the library (it hands over its application object), Girdex hears the
// person's delete of its macros through a 2D object sink: a joint deleted so takes its requests off
// its members.
namespace girdex {

bool AdviseDeleteSink();
void UnadviseDeleteSink();

}  // namespace girdex
