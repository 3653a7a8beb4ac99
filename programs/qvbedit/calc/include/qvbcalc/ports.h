#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qvbcalc {

// Message-box styles and answers with their Windows numbers.
inline constexpr int kStyleYesNo = 4;
inline constexpr int kStyleQuestion = 32;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// What the calculator asks of the user: the message box of MSG and the input box of IN. A value
// box binds it to the toolkit; tests bind a scripted fake.
class PromptPort {
 public:
  virtual ~PromptPort() = default;
  // The Windows message box: `style` holds its flags (buttons, icon, default button); answers the
  // id of the pressed button (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
  virtual int MessageBox(std::string_view text, std::string_view title, int style) = 0;
  // The input box; nothing when the user cancelled.
  virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                              std::string_view defaultText) = 0;
};

// Asked before every command with side effects (writing or deleting files, starting or driving
// programs, changing the registry) with the command's text; false leaves it undone with "0".
using ConfirmHook = std::function<bool(std::string_view command)>;

// The hook a value box installs: it runs what the user typed in this session and asks (Yes and
// No, the command shown) before running a command that came in with a stored value.
ConfirmHook AskUnlessTyped(PromptPort& prompt, std::function<bool()> typedInThisSession);

}  // namespace qvbcalc
