#include "ui/backend.h"

#include "ui/driver.h"

namespace ui {

Backend::~Backend() = default;

namespace {
Backend* current = nullptr;
}

Backend& CurrentBackend() { return current != nullptr ? *current : TheDriver(); }

void SetBackend(Backend* backend) { current = backend; }

}  // namespace ui
