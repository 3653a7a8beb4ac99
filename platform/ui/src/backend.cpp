#include "ui/backend.h"

#include "ui/driver.h"

namespace ui {

Backend::~Backend() = default;

std::optional<SpecificationAnswer> Backend::AskSpecification(const SpecificationRequest&) { return std::nullopt; }
std::optional<double> Backend::AskAttrType(const AttrTypeRequest&) { return std::nullopt; }
std::optional<std::uint32_t> Backend::AskColor(const ColorRequest&) { return std::nullopt; }

namespace {
Backend* current = nullptr;
}

Backend& CurrentBackend() { return current != nullptr ? *current : TheDriver(); }

void SetBackend(Backend* backend) { current = backend; }

}  // namespace ui
