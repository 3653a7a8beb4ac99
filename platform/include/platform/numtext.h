#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/export.h"

namespace platform {

// Number texts that never depend on the process locale: the decimal separator is '.' unless a
// caller asks for a comma. Formatting follows the C printf rules of the Windows run-time the
// libraries were written for, with two deliberate choices:
// - digits come from the exact binary value, and an exact tie rounds away from zero
//   ("%.0f" of 2.5 is "3", "%.2f" of 0.125 is "0.13"; "%.2f" of 2.675 is "2.67" as 2.675 is
//   stored a little below);
// - the exponent has at least two digits ("1e+20"), infinities and NaN read "inf" and "nan".
// A negative value that rounds to zero keeps its sign ("-0"), as printf does; round first with
// RoundHalfAway where a plain zero is wanted.

// One argument of a printf-style format: an integer, a real or a UTF-8 text. A text is viewed,
// not copied: an argument lives only as long as the call it is made for.
class FormatArg {
 public:
  enum class Kind : std::uint8_t { Signed, Unsigned, Real, Text };

  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T value) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      signed_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  FormatArg(double value) : kind_(Kind::Real), real_(value) {}      // NOLINT
  FormatArg(float value) : kind_(Kind::Real), real_(value) {}       // NOLINT
  FormatArg(long double value) : kind_(Kind::Real), real_(static_cast<double>(value)) {}  // NOLINT
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "(null)") {}  // NOLINT

  Kind kind() const { return kind_; }
  long long AsSigned() const { return signed_; }
  unsigned long long AsUnsigned() const { return unsigned_; }
  double AsReal() const { return real_; }
  std::string_view AsText() const { return text_; }

 private:
  Kind kind_;
  long long signed_ = 0;
  unsigned long long unsigned_ = 0;
  double real_ = 0;
  std::string_view text_;
};

// printf of a format with its arguments: flags "-+ #0", width and precision (also "*"),
// the length modifiers h, l, ll, L, I64 (ignored except that without ll/I64 an integer is the
// 32-bit int of Windows), conversions d i u x X o c s f F e E g G and "%%". %s counts width and
// precision in characters, not bytes. A conversion without its argument writes nothing; %n and
// unknown conversions are written as they stand.
PLATFORM_API std::string FormatList(const char* format, std::span<const FormatArg> args);

template <typename... Args>
std::string Sprintf(const char* format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

// A format with one real, such as "%.2f", "%g", " %.0f" or "%0.1f".
PLATFORM_API std::string Format(const char* printfFormat, double value);

// Decimal text of an integer ("-42").
PLATFORM_API std::string FormatInt(long long value);

// C's %g with the given precision (significant digits).
PLATFORM_API std::string FormatG(double value, int precision = 6);

// C's %.Nf.
PLATFORM_API std::string FormatFixed(double value, int decimals);

// The general form some old data files hold: `precision` significant digits, fixed notation for
// 0.1 <= |value| < 1e6 and exponent notation otherwise, trailing zeros dropped but the point kept,
// and a three-digit exponent: 120 is "120.", 0.5 "0.5", 0.05 "5.e-002", 0 "0.".
PLATFORM_API std::string FormatGKeepPoint(double value, int precision = 6);

// The text with every decimal point turned into a comma.
PLATFORM_API std::string WithComma(std::string_view text);

// Delphi's FloatToStr: at most 15 significant digits, no trailing zeros; scientific form
// ("1E20", "1.5E-7") when the number needs more than 15 integer digits or is below 0.0001.
PLATFORM_API std::string FloatToStr(double value, char decimalSeparator = '.');

// Strict: the whole text must be one decimal number, blanks (space, tab) allowed around it.
// Accepts a sign, a fraction with '.' (and ',' when allowComma), an exponent. No hex, inf or
// nan. On failure returns false and leaves `out` unchanged. Too large a number fails; one too
// small for a double reads as zero.
PLATFORM_API bool ParseDouble(std::string_view text, double& out, bool allowComma = false);

// atof/strtod in the C locale: white space skipped, then the longest number at the start.
// Returns the count of characters used (0 and out = 0 when there is no number).
PLATFORM_API std::size_t ParseLeadingDouble(std::string_view text, double& out,
                                            bool allowComma = false);

// Strict whole-text decimal integers with an optional sign and blanks around; range-checked.
PLATFORM_API bool ParseInt(std::string_view text, int& out);
PLATFORM_API bool ParseInt(std::string_view text, long long& out);

// atoi: white space skipped, then the digits at the start; 0 when none; saturates at the int range.
PLATFORM_API int ParseLeadingInt(std::string_view text);

// Rounds half away from zero to `decimals` places (negative: to tens, hundreds, ...). Ties are
// judged on the number's 15-digit decimal form, so 2.675 rounds to 2.68 and 1.005 to 1.01, as
// the engineer typed them. Never answers negative zero; infinities and NaN pass unchanged.
PLATFORM_API double RoundHalfAway(double value, int decimals = 0);

// Nearest integer, halves away from zero, held to the int range; NaN gives 0.
PLATFORM_API int RoundToInt(double value);
PLATFORM_API long long RoundToInt64(double value);

}  // namespace platform
