#include "qvbcalc/commands.h"
#include "platform/clock.h"
#include "platform/program_settings.h"
#include "platform/program_start.h"
#include "qvb/system_formats.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

int OptionalInteger(CommandRun& run) {
  const std::optional<std::string> v = run.Next();
  return v ? RoundToWidth(ReadNumber(*v), 32) : 0;
}

}  // namespace

void Shell(CommandRun& run) {
  const std::string commandLine = run.Next().value_or("");
  const int show = OptionalInteger(run);
  if (commandLine.find_first_not_of(' ') == std::string::npos) throw CalcFailure("no program");
  run.result() = std::to_string(platform::StartProgram(commandLine, show));
}

void Active(CommandRun& run) {
  const std::string which = run.Next().value_or("");
  OptionalInteger(run);  // the wait flag: the window comes to the front at once
  run.result() = kNotDone;
  const bool found = TypeOfText(which) == kTypeInteger
                         ? platform::ActivateProgram(RoundToWidth(ReadNumber(which), 32))
                         : platform::ActivateProgram(which);
  if (found) run.result() = kDone;
}

void Key(CommandRun& run) {
  const std::string keys = run.Next().value_or("");
  const int wait = OptionalInteger(run);
  run.result() = kNotDone;
  if (platform::SendKeys(keys, wait != 0)) run.result() = kDone;
}

void Date(CommandRun& run) { run.result() = TextForm(qvb::FormatShortDate(platform::Now())); }

void Time(CommandRun& run) { run.result() = TextForm(qvb::FormatTime(platform::Now())); }

void SaveReg(CommandRun& run) {
  std::optional<std::string> a = run.Next();
  std::optional<std::string> s = run.Next();
  std::optional<std::string> k = run.Next();
  std::optional<std::string> v = run.Next();
  run.result() = kNotDone;
  if (!v) return;
  if (platform::SaveSetting(*a, *s, *k, *v)) run.result() = kDone;
}

void GetReg(CommandRun& run) {
  std::optional<std::string> a = run.Next();
  std::optional<std::string> s = run.Next();
  std::optional<std::string> k = run.Next();
  const std::string fallback = run.Next().value_or("");
  run.result() = kNotDone;
  if (!k) return;
  run.result() = TextForm(platform::GetSetting(*a, *s, *k).value_or(fallback));
}

void DelReg(CommandRun& run) {
  std::optional<std::string> a = run.Next();
  std::optional<std::string> s = run.Next();
  const std::string k = run.Next().value_or("");
  run.result() = kNotDone;
  if (!s) return;
  if (platform::DeleteSetting(*a, *s, k)) run.result() = kDone;
}

}  // namespace qvbcalc
