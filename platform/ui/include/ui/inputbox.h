#pragma once

#include <optional>
#include <string>

#include "ui/export.h"

namespace ui {

// The input box: one line of text under a prompt, offered with a default. Both forms ask the back
// end's "input" request (ui/requests.h); a script answers {"request": "input", "value": "..."}.

// VB's InputBox: the text typed, nothing when the person cancelled.
UI_API std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText);

// The VCL's InputQuery: `value` is offered and, on OK, replaced by the text typed; false (and
// `value` unchanged) when the person cancelled.
UI_API bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace ui
