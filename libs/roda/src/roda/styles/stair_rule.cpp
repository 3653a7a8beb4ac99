#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/lib_messages.h"
#include "roda/styles/style_records.h"

namespace roda {
namespace {

constexpr int kStrRange = 61722, kStrPace = 61725, kStrRefused = 61728, kStrTread = 61729, kStrSteps = 61730;
constexpr int kStrRiseHeight = 61733, kStrRiseLength = 61734, kStrRiser = 74;
constexpr int kMiddleTarget = 1;

bool Locked(const char* key) { return StairLocks()[key] != 0; }

std::string ReplaceFirst(std::string text, const std::string& mark, const std::string& by) {
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
  return text;
}

void Warn(const std::string& text) { appbase::WarnBox(0, text, kStrLibraryName); }

// The range message; always false.
bool Range(bool show, int what, double low, double high) {
  if (show) {
    std::string text = ReplaceFirst(LibText(kStrRange), "%s", LibText(what));
    text = ReplaceFirst(text, "%i", std::to_string(static_cast<long long>(low)));
    Warn(ReplaceFirst(text, "%i", std::to_string(static_cast<long long>(high))));
  }
  return false;
}

int RoundHalfDown(double x) {
  const double t = std::trunc(std::clamp(x, -1e6, 1e6));
  return static_cast<int>(x - t > 0.5 ? t + 1 : t);
}

int DecimalOrder(double x) {
  if (!(x > 1.0)) return 0;
  long long n = static_cast<long long>(std::trunc(std::min(x, 1e18)));
  int order = 0;
  while (n > 1) {
    n /= 10;
    ++order;
  }
  return order;
}

// A quotient by a step count that may be 0 (a failed rounding), kept finite.
double Per(double value, int n) { return n != 0 ? value / n : std::numeric_limits<double>::max(); }

// A step count from a quotient, bounded so that a degenerate one cannot overflow.
int TruncSteps(double x) {
  constexpr double kBound = 1e6;
  return static_cast<int>(std::trunc(std::clamp(x, -kBound, kBound)));
}

// Puts the style back unless the operation committed.
class Undo {
 public:
  explicit Undo(CLadderStyle& style) : style_(style), before_(style) {}
  ~Undo() {
    if (!kept_) style_ = before_;
  }
  bool Keep() {
    kept_ = true;
    return true;
  }
  const CLadderStyle& Before() const { return before_; }

 private:
  CLadderStyle& style_;
  const CLadderStyle before_;
  bool kept_ = false;
};

}  // namespace

std::map<std::string, std::int32_t>& StairLocks() {
  static std::map<std::string, std::int32_t> locks;
  return locks;
}

namespace {

bool Refuse(bool show, int what) {
  if (show) Warn(ReplaceFirst(LibText(kStrRefused), "%s", LibText(what)));
  return false;
}

}  // namespace

bool CLadderStyle::AdjustToPace(double& h, double& s, bool adjustTread, bool show) const {
  double c = adjustTread ? s : h;
  const double d = 2.0 * h + s < ruleMin ? 1.0 : -1.0;
  for (;;) {
    c += d;
    if (adjustTread ? !IsTreadValid(c) : !IsRiserValid(c)) return Range(show, kStrPace, ruleMin, ruleMax);
    const double pace = adjustTread ? c + 2.0 * h : s + 2.0 * c;
    if (ruleMin <= pace && pace <= ruleMax) break;
  }
  (adjustTread ? s : h) = c;
  return true;
}

bool CLadderStyle::SearchStepCount(int& n, double& h, double& s, bool recomputeTread, bool show) const {
  const int d = 2.0 * h + s < ruleMin ? -1 : 1;
  for (int k = n;;) {
    k += d;
    if (!IsStepCountValid(k)) return Range(show, kStrSteps, kMinSteps, kMaxSteps);
    const double c = recomputeTread ? run / k : rise / k;
    if (recomputeTread ? !IsTreadValid(c) : !IsRiserValid(c)) break;
    const double pace = recomputeTread ? c + 2.0 * h : 2.0 * c + s;
    if (ruleMin <= pace && pace <= ruleMax) {
      n = k;
      (recomputeTread ? s : h) = c;
      return true;
    }
  }
  return Range(show, kStrPace, ruleMin, ruleMax);
}

namespace {

// The two steps the rule couples, each with its lock, the lock of its flight's total and their texts.
struct StepRole {
  bool riser;         // the riser (its total the flight's rise) or the tread (its run)
  const char* step;   // "H" riser, "S" tread
  const char* total;  // "Hom" rise height, "Lom" rise length
  int stepText;
  int totalText;
};
constexpr StepRole kRiser{true, "H", "Hom", kStrRiser, kStrRiseHeight};
constexpr StepRole kTread{false, "S", "Lom", kStrTread, kStrRiseLength};

// One step's size set to `value`: the other step, the step count and the totals follow within the
// rule and the locks, or the change is refused and the style stays as it was.
bool ChangeStep(CLadderStyle& style, const StepRole& own, double value, bool show) {
  const StepRole& other = own.riser ? kTread : kRiser;
  const bool riser = own.riser;
  double& ownTotal = riser ? style.rise : style.run;
  double& otherTotal = riser ? style.run : style.rise;
  if (Locked(own.total) && Locked("N")) return Refuse(show, own.totalText);
  Undo undo(style);
  int n1 = style.stepCount;
  // h and s are the riser and the tread, whichever of them changes.
  double h = 0, s = 0;
  double& ownStep = riser ? h : s;
  double& otherStep = riser ? s : h;
  ownStep = value;
  otherStep = Per(otherTotal, style.stepCount);
  // The pace of the asked value with the other step as it stands.
  const auto asked = [&] { return riser ? style.IsPaceValid(value, otherStep) : style.IsPaceValid(otherStep, value); };
  if (Locked(other.step) && !asked()) return Range(show, kStrPace, style.ruleMin, style.ruleMax);
  if (riser && !style.IsRiserValid(value)) {
    return Range(show, own.stepText, kMinRiser, (style.ruleMax - kRuleMargin) / 2.0);
  }
  if (!riser && !style.IsTreadValid(value)) return Range(show, own.stepText, kMinTread, style.ruleMax - kRuleMargin);
  if (Locked("N") || (Locked(other.step) && Locked(other.total))) {
    if (Locked(own.total)) return Refuse(show, own.totalText);
    if (!style.IsPaceValid(h, s)) {
      if (Locked(other.total)) return Refuse(show, other.totalText);
      if (!style.AdjustToPace(h, s, riser, show)) return false;
    }
  } else {
    n1 = Locked(other.step) && !Locked(own.total) ? RoundHalfDown(otherTotal / otherStep)
                                                  : RoundHalfDown(ownTotal / value);
    if (Locked(own.total)) ownStep = Per(ownTotal, n1);
    if (!CLadderStyle::IsStepCountValid(n1)) {
      if (Locked(own.total)) return Refuse(show, own.totalText);
      n1 = n1 < kMinSteps ? kMinSteps : kMaxSteps;
    }
    if (Locked(other.step)) {
      otherTotal = n1 * otherStep;
    } else {
      otherStep = otherTotal / n1;
    }
    if (!asked()) {
      otherStep = otherTotal / n1;
      if (Locked(own.total)) {
        // Not quite a mirror: both totals locked refuse with the rise length's text, for either step.
        if (Locked(other.total)) return Refuse(show, kStrRiseLength);
        if (!style.AdjustToPace(h, s, riser, show)) return false;
      } else {
        if (Locked(other.step)) return Refuse(show, other.stepText);
        if (!style.IsPaceValid(h, s)) {
          const bool below = 2.0 * h + s < style.ruleMin;
          const double bound = below ? style.ruleMin : style.ruleMax;
          if (!Locked(other.total)) {
            otherStep = riser ? bound - 2.0 * h : (bound - s) / 2.0;
          } else if (style.StepCount(style.rise, style.run, kMiddleTarget) == 0) {
            return false;
          }
          n1 = TruncSteps(otherTotal / otherStep);
          ownTotal = n1 * ownStep;
          if (!Locked(other.total)) otherTotal = n1 * otherStep;
        }
        --n1;
        if (!style.SearchStepCount(n1, h, s, riser, show)) return false;
      }
    }
  }
  style.stepCount = n1;
  style.rise = n1 * h;
  style.run = n1 * s;
  return undo.Keep();
}

}  // namespace

bool CLadderStyle::SetRiser(double hn, bool show) { return ChangeStep(*this, kRiser, hn, show); }

bool CLadderStyle::SetTread(double sn, bool show) { return ChangeStep(*this, kTread, sn, show); }

namespace {

// The best of the candidates a search tries: the first of equally near ones.
struct Candidate {
  double distance = std::numeric_limits<double>::infinity();
  bool found = false;
  int n = 0;
  double rise = 0, run = 0;
  void Offer(double d, const CLadderStyle& s) {
    if (d >= distance) return;
    distance = d;
    found = true;
    n = s.stepCount;
    rise = s.rise;
    run = s.run;
  }
};

double Slope(const CLadderStyle& s, bool heightOverLength) {
  return heightOverLength ? DecimalOrder(s.rise) * s.rise / s.run : DecimalOrder(s.run) * s.run / s.rise;
}

bool PaceOfFlight(const CLadderStyle& s) {
  const double pace = (s.run + 2.0 * s.rise) / s.stepCount;
  return s.ruleMin <= pace && pace <= s.ruleMax;
}

// Every whole-millimetre size a role's step may take, lowest first.
template <class Visit>
void WalkSteps(const CLadderStyle& s, const StepRole& role, Visit visit) {
  const double low = role.riser ? kMinRiser : kMinTread;
  const double high = role.riser ? (s.ruleMax - kRuleMargin) / 2.0 : s.ruleMax - kRuleMargin;
  for (double c = low; c < high; c += 1.0) visit(c);
}

double& Total(CLadderStyle& s, const StepRole& role) { return role.riser ? s.rise : s.run; }

double StepOf(const StepRole& role, double riser, double tread) { return role.riser ? riser : tread; }

bool FitsRole(const CLadderStyle& s, const StepRole& role, double step) {
  return role.riser ? s.IsRiserValid(step) : s.IsTreadValid(step);
}

// One total (the rise height for the riser's role, the rise length for the tread's) set to `value`:
// the steps are searched for the flight whose slope is nearest the asked one, within the rule and
// the locks, or the change is refused and the style stays as it was.
bool ChangeTotal(CLadderStyle& style, const StepRole& own, double value, bool show) {
  const StepRole& other = own.riser ? kTread : kRiser;
  if ((Locked(own.step) && Locked("N")) || (Locked(other.step) && Locked(own.step))) {
    return Refuse(show, own.stepText);
  }
  Undo undo(style);
  double& ownTotal = Total(style, own);
  double& otherTotal = Total(style, other);
  const double otherTotal0 = otherTotal;
  const int n0 = style.stepCount;
  const double ownStep0 = Per(ownTotal, n0), otherStep0 = Per(otherTotal0, n0);
  ownTotal = value;
  const double target = DecimalOrder(value) * value / otherTotal0;
  auto distance = [&] { return std::abs(Slope(style, own.riser) - target); };
  if (Locked("N") || (Locked(other.total) && Locked(other.step))) {
    const double ownStep = Per(ownTotal, style.stepCount);
    if (!FitsRole(style, own, ownStep)) return Refuse(show, kStrSteps);
    const bool paceFits = own.riser ? style.IsPaceValid(ownStep, otherStep0) : style.IsPaceValid(otherStep0, ownStep);
    if (Locked(other.step) && !paceFits) return Refuse(show, other.stepText);
    Candidate best;
    WalkSteps(style, other, [&](double c) {
      if (!ChangeStep(style, other, c, false)) return;
      best.Offer(distance(), style);
      otherTotal = otherTotal0;
    });
    if (!best.found) return false;
    otherTotal = other.riser ? best.rise : best.run;
    return undo.Keep();
  }
  int n1 = n0;
  double asked = value;
  if (Locked(own.step)) {
    n1 = TruncSteps(std::round(value / ownStep0));
    style.stepCount = n1;
    ownTotal = n1 * ownStep0;
    asked = ownTotal;
  }
  Candidate best;
  // With the other step locked the own step is searched, else the other one.
  const bool ownSearched = Locked(other.step);
  if (ownSearched) otherTotal = style.stepCount * otherStep0;
  WalkSteps(style, ownSearched ? own : other, [&](double c) {
    if (!ChangeStep(style, ownSearched ? own : other, c, false)) return;
    if (PaceOfFlight(style)) best.Offer(distance(), style);
    otherTotal = otherTotal0;
    ownTotal = ownSearched ? value : asked;
    style.stepCount = ownSearched ? n0 : n1;
  });
  if (!best.found) return false;
  style.stepCount = best.n;
  style.run = best.run;
  style.rise = best.rise;
  return undo.Keep();
}

}  // namespace

bool CLadderStyle::SetRiseHeight(double hrn, bool show) { return ChangeTotal(*this, kRiser, hrn, show); }

bool CLadderStyle::SetRiseLength(double lrn, bool show) { return ChangeTotal(*this, kTread, lrn, show); }

bool CLadderStyle::SetStepCount(int nn, bool show) {
  if (!IsStepCountValid(nn)) return Range(show, kStrSteps, kMinSteps, kMaxSteps);
  Undo undo(*this);
  const double hr0 = rise, lr0 = run;
  const double s0 = Per(lr0, stepCount), h0 = Per(hr0, stepCount);
  stepCount = nn;
  const double target = DecimalOrder(hr0) * hr0 / lr0;
  auto distance = [&] { return std::abs(Slope(*this, true) - target); };
  auto paceFits = [&] { return IsPaceValid(rise / nn, run / nn); };
  // A locked total keeps its value and must fit its step, the rise length's first; with the other
  // step locked too the count settles the flight. An unlocked total follows the count.
  for (const StepRole* own : {&kTread, &kRiser}) {
    const StepRole& other = own->riser ? kTread : kRiser;
    if (!Locked(own->total)) {
      Total(*this, *own) = nn * StepOf(*own, h0, s0);
      continue;
    }
    if (!FitsRole(*this, *own, Total(*this, *own) / nn)) return Refuse(show, own->totalText);
    if (Locked(other.step)) {
      if (Locked(other.total)) return Refuse(show, other.totalText);
      if (!paceFits()) return Refuse(show, other.stepText);
      Total(*this, other) = nn * StepOf(other, h0, s0);
      return undo.Keep();
    }
  }
  // Both steps locked (neither total then is): the totals have followed the count.
  if (Locked("S") && Locked("H")) return undo.Keep();
  // The unlocked step is searched, the tread's before the riser's.
  const StepRole& walked = Locked("S") ? kRiser : kTread;
  const double hc = rise, lc = run;
  Candidate best;
  WalkSteps(*this, walked, [&](double c) {
    if (!ChangeStep(*this, walked, c, false)) return;
    best.Offer(distance(), *this);
    rise = hc;
    run = lc;
  });
  if (!best.found) return false;
  rise = best.rise;
  run = best.run;
  return undo.Keep();
}

}  // namespace roda
