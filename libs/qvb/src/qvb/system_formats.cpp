/*
 * Converts real numbers, dates and times to text with a decimal comma and day.month.year order,
 * and parses dates and times back. A date-time value counts days from 30.12.1899, with the time of
 * day as its fraction. FormatGeneralDateTime and ParseGeneralDateTime work on such values through
 * kEpoch and the two civil-date helpers, while the functions taking a time_point use local time.
 * Parsers answer nullopt for text that doesn't fit.
 */
#include "qvb/system_formats.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/numtext.h"

namespace qvb {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as months of the previous year, which puts the leap day at the very
  // end of the year.
  y -= m <= 2;
  // The adjustment makes the division round down for negative years: -1 gives era -1 and yoe 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 moves the origin: 1970-01-01 gives 4 * 146097 +
  // 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. The last term matters only on the final
  // day of an era: for doe = 146096 it keeps the result at 399 instead of 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Uses m, so it has to follow the month calculation.
  y = yoe + era * 400 + (m <= 2);
}

// Day 0 of the date-time values: 30.12.1899.
const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

std::string TwoDigits(std::int64_t v) {
  return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

std::string DateText(std::int64_t y, int m, int d) {
  std::string year = platform::FormatInt(y);
  while (year.size() < 4) year.insert(year.begin(), '0');
  return TwoDigits(d) + "." + TwoDigits(m) + "." + year;
}

// Splits at `sep`; every part must be 1..maxDigits digits.
bool Numbers(std::string_view text, char sep, std::size_t maxDigits, std::vector<int>& out) {
  out.clear();
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = text.find(sep, from);
    const std::string_view part = text.substr(from, to == std::string_view::npos ? to : to - from);
    // Empty parts, as in "1..2" or after a trailing separator, fail. The digit limit also keeps v
    // within int, given the 2 and 4 that callers pass.
    if (part.empty() || part.size() > maxDigits) return false;
    int v = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    out.push_back(v);
    if (to == std::string_view::npos) return true;
    from = to + 1;
  }
}

std::optional<double> ParseTime(std::string_view text) {
  std::vector<int> p;
  if (!Numbers(text, ':', 2, p) || p.size() < 2 || p.size() > 3) return std::nullopt;
  const int s = p.size() == 3 ? p[2] : 0;
  if (p[0] > 23 || p[1] > 59 || s > 59) return std::nullopt;
  // The cast makes the division fractional: "6:00" is 21600 / 86400 = 0.25.
  return static_cast<double>(p[0] * 3600 + p[1] * 60 + s) / kSecondsPerDay;
}

std::optional<double> ParseDate(std::string_view text) {
  std::vector<int> p;
  if (!Numbers(text, '.', 4, p) || p.size() != 3 || p[2] < 100) return std::nullopt;
  const int d = p[0];
  const int m = p[1];
  if (m < 1 || m > 12 || d < 1) return std::nullopt;
  std::int64_t y2 = 0;
  int m2 = 0;
  int d2 = 0;
  // DaysFromCivil simply adds the day, so 31.02.2023 becomes 03.03.2023 on the way back and the
  // comparison notices it.
  const std::int64_t days = DaysFromCivil(p[2], m, d);
  CivilFromDays(days, y2, m2, d2);
  if (m2 != m || d2 != d) return std::nullopt;  // such as 31.02
  return static_cast<double>(days - kEpoch);
}

}  // namespace

std::string FormatReal(double value) {
  // Most values need few digits: their shortest exact form is already the 15-digit one.
  const double magnitude = std::fabs(value);
  // Zero, NaN, infinities and very small or large magnitudes fail this test and go to FloatToStr.
  if (magnitude >= 1e-4 && magnitude < 1e15) {
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (res.ec == std::errc()) {
      std::string text(buffer, res.ptr);
      int digits = 0;
      bool leading = true;
      // Counts digits from the first nonzero one: "0.05" has 1 and "1200" has 4. The sum 0.1 + 0.2
      // needs 17 digits (0.30000000000000004), so it is left to FloatToStr.
      for (char c : text) {
        if (c < '0' || c > '9') continue;
        if (c != '0') leading = false;
        if (!leading) ++digits;
      }
      if (digits <= 15) {
        const std::size_t point = text.find('.');
        if (point != std::string::npos) text[point] = ',';
        return text;
      }
    }
  }
  return platform::FloatToStr(value, ',');
}

std::string FormatShortDate(platform::Clock::time_point moment) {
  const std::tm t = platform::LocalTime(moment);
  return DateText(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

std::string FormatTime(platform::Clock::time_point moment) {
  const std::tm t = platform::LocalTime(moment);
  // The hour has no leading zero, as in 9:05:07.
  return platform::FormatInt(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec);
}

std::string FormatDateTime(platform::Clock::time_point moment) {
  return FormatShortDate(moment) + " " + FormatTime(moment);
}

std::string FormatGeneralDateTime(double days) {
  if (!std::isfinite(days) || days < 0) days = 0;
  // Rounding to whole seconds before the split lets a carry reach the day: 0.999999 becomes 86400
  // seconds, hence day 1 at 0:00:00.
  const auto total = static_cast<std::int64_t>(std::llround(days * kSecondsPerDay));
  const std::int64_t day = total / kSecondsPerDay;
  const std::int64_t secs = total % kSecondsPerDay;
  const std::string time = platform::FormatInt(secs / 3600) + ":" + TwoDigits(secs / 60 % 60) +
                           ":" + TwoDigits(secs % 60);
  // Values within day 0 show the time alone, while 1.25 gives "31.12.1899 6:00:00".
  if (day == 0) return time;
  std::int64_t y = 0;
  int m = 0;
  int d = 0;
  CivilFromDays(kEpoch + day, y, m, d);
  return DateText(y, m, d) + " " + time;
}

std::optional<double> ParseGeneralDateTime(std::string_view text) {
  const std::size_t blank = text.find(' ');
  // With a blank, both halves must parse. A second blank makes the time part fail, since Numbers
  // accepts digits only.
  if (blank != std::string_view::npos) {
    const auto date = ParseDate(text.substr(0, blank));
    const auto time = ParseTime(text.substr(blank + 1));
    if (!date || !time) return std::nullopt;
    return *date + *time;
  }
  if (text.find(':') != std::string_view::npos) return ParseTime(text);
  return ParseDate(text);
}

}  // namespace qvb
