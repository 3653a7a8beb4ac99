#include <cmath>
#include <cstdio>

#include "qvbcalc/commands.h"
#include "platform/clock.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

// A 16-bit integer part, as the bounds of RND are held.
int Bound(const std::string& value) {
  const int v = FloorToInt(ReadNumber(value));
  if (v < -32768 || v > 32767) throw CalcFailure("out of range");
  return v;
}

// One-argument functions: "0" when the function has no value there.
void Function(CommandRun& run, double (*f)(double), bool (*defined)(double) = nullptr) {
  const double x = ReadNumber(run.Next().value_or(""));
  run.result() = kNotDone;
  if (defined && !defined(x)) throw CalcFailure("outside the domain");
  run.result() = WriteNumber(f(x));
}

std::string TrimLeft(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a);
}

}  // namespace

void Rnd(CommandRun& run) {
  const std::string range = run.NextText().value_or("");
  int lo = 0;
  int hi = 0;
  const std::size_t dots = range.find("..");
  if (dots != std::string::npos) {
    const std::string after = range.substr(dots + 2);
    lo = Bound(run.Evaluate(TrimLeft(range.substr(0, dots))));
    hi = Bound(run.Evaluate(after.substr(0, after.find(' '))));
  } else {
    hi = Bound(run.Evaluate(range));
  }
  run.result() = kNotDone;
  const float min = static_cast<float>(std::min(lo, hi));
  const float max = static_cast<float>(std::max(lo, hi));
  platform::Randomize();
  const auto r = static_cast<float>(platform::RandomReal());
  const float value = max - r * (max - min);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  run.result() = WriteNumber(ReadNumber(buffer));
}

void Round(CommandRun& run) {
  const std::string v = WriteNumber(ReadNumber(run.Next().value_or("")));
  const std::optional<std::string> second = run.Next();
  std::string s = second ? WriteNumber(ReadNumber(*second)) : "1";
  run.result() = kNotDone;
  if (StrictNumber(s) == 0) s = "1";
  const double step = ReadNumber(s);
  run.result() = WriteNumber(RoundHalfEven(ReadNumber(v) / step) * step);
}

void Abs(CommandRun& run) {
  const double x = ReadNumber(run.Next().value_or(""));
  run.result() = kNotDone;
  run.result() = WriteNumber(ReadNumber(WriteNumber(std::fabs(x))));
}

void Atn(CommandRun& run) { Function(run, [](double x) { return std::atan(x); }); }
void Cos(CommandRun& run) { Function(run, [](double x) { return std::cos(x); }); }
void Sin(CommandRun& run) { Function(run, [](double x) { return std::sin(x); }); }
void Tan(CommandRun& run) { Function(run, [](double x) { return std::tan(x); }); }
void Exp(CommandRun& run) { Function(run, [](double x) { return std::exp(x); }); }
void Log(CommandRun& run) {
  Function(run, [](double x) { return std::log(x); }, [](double x) { return x > 0; });
}
void Sqr(CommandRun& run) {
  Function(run, [](double x) { return std::sqrt(x); }, [](double x) { return x >= 0; });
}

}  // namespace qvbcalc
