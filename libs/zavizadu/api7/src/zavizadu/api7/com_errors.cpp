#include "zavizadu/api7/com_errors.h"

#include <cstdint>
#include <cstdio>

#include "appbase/binding/host_binding.h"
#include "ui/messagebox.h"

namespace api7 {
namespace {

constexpr std::uint32_t kDispatchErrorFirst = 0x80040200u;
constexpr std::uint32_t kDispatchErrorLast = 0x8004FFFFu;
constexpr std::uint32_t kDispatchErrorBase = 0x0200u;

std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

std::string SystemMessageOf(dt::com::HResult code) {
  const auto value = static_cast<std::uint32_t>(code);
  const std::uint32_t low = value & 0xFFFFu;
  char text[64];
  if (value >= kDispatchErrorFirst && value <= kDispatchErrorLast && low != kDispatchErrorBase) {
    std::snprintf(text, sizeof text, "IDispatch error #%d", static_cast<int>(low) - 512);
  } else {
    std::snprintf(text, sizeof text, "Unknown error 0x%0lX", static_cast<unsigned long>(value));
  }
  return text;
}

std::string ComErrorText(dt::com::HResult code, const std::string& source, const std::string& description) {
  char number[16];
  std::snprintf(number, sizeof number, "%08lx", static_cast<unsigned long>(static_cast<std::uint32_t>(code)));
  return std::string("Номер ошибки= ") + number + "\nСообщение:" + SystemMessageOf(code) + "\nИсточник:" + source +
         "\nОписание ошибки:" + description;
}

void ShowComError(const dt::com::ComError& error) {
  // Our errors carry no error-information object: source and description stay empty.
  LibMessageBox(ComErrorText(error.Code(), "", ""), ui::MB_ICONERROR);
}

int LibMessageBox(const std::string& text, unsigned type) {
  if (text.empty()) return 0;
  const auto& host = appbase::GetDraftonObject();
  const bool enabled = host && host->TaskAccessEnabled();
  if (enabled) host->EnableTaskAccess(0);
  const int button = ui::MessageBox(appbase::GetHostWindow(), text, Title(), type);
  if (enabled) host->EnableTaskAccess(1);
  return button;
}

void SetLibMessageTitle(const std::string& title) { Title() = title; }

}  // namespace api7
