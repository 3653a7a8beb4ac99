/*
 * Formats numbers and text by printf rules, with the digits of a real taken from its exact decimal
 * value, so the locale has no say. FormatList parses each conversion into a Conversion, takes the
 * next argument and hands both to FormatReal, FormatInteger, FormatText or FormatChar. Numbers are
 * built as prefix and body and brought to width by Pad, text by PadText. FormatG and FormatFixed
 * fill a Conversion themselves and call FormatReal, while FormatGKeepPoint and FloatToStr lay out
 * the digits by their own rules.
 */
#include "platform/numtext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "decimal.h"
#include "platform/codepage.h"

namespace platform {
namespace {

using detail::Decimal;

// One parsed conversion. Width and precision read from a format are held to 4096 by TakeInt and
// ReadNumber; FormatG and FormatFixed set the precision without that limit.
struct Conversion {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  bool wide = false;   // ll or I64: a 64-bit integer
  char conv = 0;
};

// Digit i of the number (position 0 is the first digit left of the point counting from
// `point`), zero outside the kept digits.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size())
             ? d.digits[static_cast<std::size_t>(index)]
             : '0';
}

// Fixed notation of the (already rounded) magnitude with `decimals` fraction digits.
std::string FixedBody(const Decimal& d, int decimals, bool alt) {
  std::string out;
  if (d.digits.empty() || d.point <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
  }
  if (decimals > 0 || alt) out.push_back('.');
  // With a point at or below zero the index starts negative and DigitAt supplies the zeros: 0.05
  // has digit "5" and point -1, so two decimals read indexes -1 and 0 and give "0.05".
  for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.point + i));
  return out;
}

std::string ExponentBody(const Decimal& d, int decimals, bool alt, char e) {
  std::string out;
  out.push_back(d.digits.empty() ? '0' : d.digits[0]);
  if (decimals > 0 || alt) out.push_back('.');
  for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(d, i));
  // One digit stands before the separator here, so the exponent is one less than the point: 1234
  // has point 4 and becomes 1.234e+03.
  int exp = d.digits.empty() ? 0 : d.point - 1;
  out.push_back(e);
  out.push_back(exp < 0 ? '-' : '+');
  if (exp < 0) exp = -exp;
  // The exponent has at least two digits, as in C: e+05, e-12, e+100.
  if (exp < 10) out.push_back('0');
  out += std::to_string(exp);
  return out;
}

// Removes the trailing zeros of the fraction and keeps the exponent: "1.500" becomes "1.5". When
// the whole fraction is zeros the point goes too, so "2.000e+05" becomes "2e+05".
void StripFractionZeros(std::string& body) {
  const std::size_t dot = body.find('.');
  if (dot == std::string::npos) return;
  std::size_t end = body.find_first_of("eE", dot);
  if (end == std::string::npos) end = body.size();
  std::size_t cut = end;
  while (cut > dot + 1 && body[cut - 1] == '0') --cut;
  if (cut == dot + 1) cut = dot;
  body.erase(cut, end - cut);
}

// Pads to the width: blanks on the left or right, or zeros after the sign/prefix.
std::string Pad(const Conversion& s, std::string prefix, std::string body, bool zeroAllowed) {
  // Bytes are counted here, which equals characters because numeric bodies are ASCII; PadText
  // counts characters instead.
  const auto length = static_cast<int>(prefix.size() + body.size());
  if (length >= s.width) return prefix + body;
  const auto fill = static_cast<std::size_t>(s.width - length);
  if (s.left) return prefix + body + std::string(fill, ' ');
  // Zeros go after the sign or "0x": -5 in width 4 gives "-005". Left alignment is tested first
  // and so overrides the zero flag.
  if (s.zero && zeroAllowed) return prefix + std::string(fill, '0') + body;
  return std::string(fill, ' ') + prefix + body;
}

std::string SignPrefix(const Conversion& s, bool negative) {
  if (negative) return "-";
  if (s.plus) return "+";
  if (s.space) return " ";
  return {};
}

std::string FormatReal(const Conversion& s, double value) {
  const bool upper = s.conv == 'E' || s.conv == 'G' || s.conv == 'F';
  // The sign bit is read rather than comparing with zero, so -0.0 keeps its minus, and so does a
  // small negative that rounds to zeros.
  const std::string prefix = SignPrefix(s, std::signbit(value));
  if (!std::isfinite(value)) {
    std::string body = std::isnan(value) ? "nan" : "inf";
    if (upper) body = std::isnan(value) ? "NAN" : "INF";
    // Infinity and NaN are padded with blanks even when the zero flag is set.
    return Pad(s, prefix, body, false);
  }
  const int precision = s.precision < 0 ? 6 : s.precision;
  Decimal d = detail::ExactDecimal(value);
  std::string body;
  switch (s.conv) {
    case 'f':
    case 'F':
      // The digits to keep are those before the separator plus the precision: 12.345 at precision
      // 1 keeps 2 + 1.
      detail::RoundDecimal(d, d.point + precision);
      body = FixedBody(d, precision, s.alt);
      break;
    case 'e':
    case 'E':
      detail::RoundDecimal(d, precision + 1);
      body = ExponentBody(d, precision, s.alt, upper ? 'E' : 'e');
      break;
    default: {  // g, G
      const int p = precision == 0 ? 1 : precision;
      detail::RoundDecimal(d, p);
      // The exponent must be taken after rounding, which can carry: 999999.7 at six digits becomes
      // 1000000, so x is 6 and the result is "1e+06".
      const int x = d.digits.empty() ? 0 : d.point - 1;
      if (x < p && x >= -4) {
        // The precision of %g counts all significant digits: 1234.5 at six digits has x = 3,
        // leaving two decimals, "1234.50", which is then stripped to "1234.5".
        body = FixedBody(d, p - 1 - x, s.alt);
      } else {
        body = ExponentBody(d, p - 1, s.alt, upper ? 'E' : 'e');
      }
      if (!s.alt) StripFractionZeros(body);
      break;
    }
  }
  return Pad(s, prefix, body, true);
}

std::string IntegerDigits(unsigned long long magnitude, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The body runs at least once, so zero gives "0" rather than an empty string.
  do {
    out.insert(out.begin(), digits[magnitude % base]);
    magnitude /= base;
  } while (magnitude != 0);
  return out;
}

// Cuts toward zero. NaN gives 0, and values outside the 64-bit range are clamped, because casting
// them would be undefined.
long long TruncateToInteger(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2233720368547758e18) return LLONG_MAX;
  if (v <= -9.2233720368547758e18) return LLONG_MIN;
  return static_cast<long long>(v);
}

std::string FormatInteger(const Conversion& s, const FormatArg& arg) {
  // The value is kept in both signed and unsigned form, since the conversion letter and not the
  // argument's kind picks one: a signed -1 under %u prints 4294967295.
  long long sv = 0;
  unsigned long long uv = 0;
  switch (arg.kind()) {
    case FormatArg::Kind::Signed:
      sv = arg.AsSigned();
      uv = static_cast<unsigned long long>(sv);
      break;
    case FormatArg::Kind::Unsigned:
      uv = arg.AsUnsigned();
      sv = static_cast<long long>(uv);
      break;
    case FormatArg::Kind::Real:
      sv = TruncateToInteger(arg.AsReal());
      uv = static_cast<unsigned long long>(sv);
      break;
    // Text under an integer conversion counts as 0.
    case FormatArg::Kind::Text:
      break;
  }
  const bool isSigned = s.conv == 'd' || s.conv == 'i';
  bool negative = false;
  unsigned long long magnitude = 0;
  if (isSigned) {
    // Without ll/I64 the argument is the 32-bit int of Windows.
    const long long v = s.wide ? sv : static_cast<long long>(static_cast<std::int32_t>(sv));
    negative = v < 0;
    // Negation is done in unsigned arithmetic, since negating LLONG_MIN as a signed number would
    // overflow.
    magnitude = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  } else {
    magnitude = s.wide ? uv : static_cast<std::uint32_t>(uv);
  }
  const unsigned base = s.conv == 'o' ? 8 : (s.conv == 'x' || s.conv == 'X') ? 16 : 10;
  std::string body;
  // As in C, zero with an explicit precision of 0 has no digits at all.
  if (!(s.precision == 0 && magnitude == 0)) body = IntegerDigits(magnitude, base, s.conv == 'X');
  if (s.precision > 0 && static_cast<int>(body.size()) < s.precision) {
    body.insert(0, static_cast<std::size_t>(s.precision) - body.size(), '0');
  }
  // The alternate octal form needs one leading zero: none is added when the precision has already
  // put one there, and an empty body gets its "0" here.
  if (!isSigned && s.alt && base == 8 && (body.empty() || body[0] != '0')) body.insert(body.begin(), '0');
  const bool hexPrefix = !isSigned && s.alt && base == 16 && magnitude != 0;
  std::string prefix = isSigned ? SignPrefix(s, negative)
                                : std::string(hexPrefix ? (s.conv == 'X' ? "0X" : "0x") : "");
  // A given precision switches zero padding off: "%05.3d" of 7 gives two blanks and "007".
  return Pad(s, std::move(prefix), std::move(body), s.precision < 0);
}

std::string PadText(const Conversion& s, std::string_view text) {
  // Precision cuts before width pads, and both count UTF-8 characters, so a multi-byte letter is
  // never split and takes one place.
  if (s.precision >= 0) text = Utf8FirstCharacters(text, static_cast<std::size_t>(s.precision));
  const std::size_t chars = Utf8CharacterCount(text);
  if (static_cast<int>(chars) >= s.width) return std::string(text);
  const std::string fill(static_cast<std::size_t>(s.width) - chars, ' ');
  return s.left ? std::string(text) + fill : fill + std::string(text);
}

// The argument carries its own kind, so a number under %s is written out as text instead of being
// taken for a pointer.
std::string FormatText(const Conversion& s, const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
      return PadText(s, arg.AsText());
    case FormatArg::Kind::Real:
      return PadText(s, FormatG(arg.AsReal()));
    case FormatArg::Kind::Signed:
      return PadText(s, std::to_string(arg.AsSigned()));
    case FormatArg::Kind::Unsigned:
      return PadText(s, std::to_string(arg.AsUnsigned()));
  }
  return {};
}

std::string FormatChar(const Conversion& s, const FormatArg& arg) {
  std::string ch;
  if (arg.kind() == FormatArg::Kind::Text) {
    ch = std::string(Utf8FirstCharacters(arg.AsText(), 1));
  } else {
    // A character code is a Windows-1251 byte.
    const auto code = static_cast<unsigned char>(
        arg.kind() == FormatArg::Kind::Real ? TruncateToInteger(arg.AsReal()) : arg.AsSigned());
    ch = FromCp1251(std::string(1, static_cast<char>(code)));
  }
  Conversion t = s;
  // Precision has no meaning for a single character; kept, a "%.0c" would cut it away in PadText.
  t.precision = -1;
  return PadText(t, ch);
}

int TakeInt(std::span<const FormatArg> args, std::size_t& next) {
  // A "*" with no argument left counts as 0, and so does a text argument, though that one is used
  // up.
  if (next >= args.size()) return 0;
  const FormatArg& a = args[next++];
  long long v = 0;
  switch (a.kind()) {
    case FormatArg::Kind::Signed: v = a.AsSigned(); break;
    case FormatArg::Kind::Unsigned: v = static_cast<long long>(a.AsUnsigned()); break;
    case FormatArg::Kind::Real: v = TruncateToInteger(a.AsReal()); break;
    case FormatArg::Kind::Text: break;
  }
  if (v > 4096) v = 4096;  // a width beyond a screen line is a mistake, not a request for memory
  if (v < -4096) v = -4096;
  return static_cast<int>(v);
}

int ReadNumber(const char*& p) {
  int v = 0;
  while (*p >= '0' && *p <= '9') {
    // The value stops growing at the limit, but the remaining digits are still consumed, or they
    // would be taken for the conversion letter. No digits give 0, so "%.f" means precision 0.
    if (v < 4096) v = v * 10 + (*p - '0');
    ++p;
  }
  return v > 4096 ? 4096 : v;
}

}  // namespace

std::string FormatList(const char* format, std::span<const FormatArg> args) {
  std::string out;
  if (!format) return out;
  std::size_t next = 0;
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      out.push_back(*p++);
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out.push_back('%');
      ++p;
      continue;
    }
    Conversion s;
    for (;; ++p) {
      if (*p == '-') s.left = true;
      else if (*p == '+') s.plus = true;
      else if (*p == ' ') s.space = true;
      else if (*p == '#') s.alt = true;
      else if (*p == '0') s.zero = true;
      else break;
    }
    if (*p == '*') {
      ++p;
      s.width = TakeInt(args, next);
      if (s.width < 0) {
        // As in C, a negative width from "*" means left alignment in its absolute width.
        s.left = true;
        s.width = -s.width;
      }
    } else {
      s.width = ReadNumber(p);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        ++p;
        s.precision = TakeInt(args, next);
        // A negative precision from "*" counts as none given, so the default applies.
        if (s.precision < 0) s.precision = -1;
      } else {
        s.precision = ReadNumber(p);
      }
    }
    // Length modifiers.
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
      s.wide = true;
      p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
      // No flag is needed: integers are cut to 32 bits unless wide is set.
      p += 3;
    } else if (p[0] == 'l' && p[1] == 'l') {
      s.wide = true;
      p += 2;
    } else if (p[0] == 'h' && p[1] == 'h') {
      p += 2;
    } else if (*p == 'q' || *p == 'j') {
      s.wide = true;
      ++p;
    } else if (*p == 'l' || *p == 'h' || *p == 'L' || *p == 'z' || *p == 't') {
      // These lengths are skipped without setting wide, so "%ld" prints 32 bits, the size of long
      // on Windows.
      ++p;
    }
    s.conv = *p;
    switch (s.conv) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
      case 's': case 'c':
        break;
      default:
        // Not a conversion (or %n, which would write through a pointer): the text stands.
        out.append(start, static_cast<std::size_t>(p - start));
        // The pointer still stands on the refused character, which the next round reads afresh. In
        // "50%" that is the terminator, so the percent sign is copied and the loop ends.
        continue;
    }
    ++p;
    // A conversion without an argument prints nothing, and the text after it still follows.
    if (next >= args.size()) continue;
    const FormatArg& arg = args[next++];
    switch (s.conv) {
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': {
        double v = 0;
        switch (arg.kind()) {
          case FormatArg::Kind::Real: v = arg.AsReal(); break;
          case FormatArg::Kind::Signed: v = static_cast<double>(arg.AsSigned()); break;
          case FormatArg::Kind::Unsigned: v = static_cast<double>(arg.AsUnsigned()); break;
          // Text under a real conversion is formatted as 0.
          case FormatArg::Kind::Text: break;
        }
        out += FormatReal(s, v);
        break;
      }
      case 's':
        out += FormatText(s, arg);
        break;
      case 'c':
        out += FormatChar(s, arg);
        break;
      default:
        out += FormatInteger(s, arg);
        break;
    }
  }
  return out;
}

std::string Format(const char* printfFormat, double value) {
  const FormatArg arg(value);
  return FormatList(printfFormat, std::span<const FormatArg>(&arg, 1));
}

std::string FormatInt(long long value) { return std::to_string(value); }

std::string FormatG(double value, int precision) {
  Conversion s;
  s.conv = 'g';
  s.precision = precision < 0 ? 6 : precision;
  return FormatReal(s, value);
}

std::string FormatFixed(double value, int decimals) {
  Conversion s;
  s.conv = 'f';
  s.precision = decimals < 0 ? 0 : decimals;
  return FormatReal(s, value);
}

// Writes significant digits without trailing zeros but always with a point for finite values: 5
// gives "5.", 0.5 gives "0.5" and 1000000 gives "1.e+006".
std::string FormatGKeepPoint(double value, int precision) {
  if (!std::isfinite(value)) return FormatG(value, precision);
  Decimal d = detail::ExactDecimal(value);
  detail::RoundDecimal(d, precision < 1 ? 1 : precision);
  if (d.digits.empty()) return "0.";
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string out = d.negative ? "-" : "";
  const int exponent = d.point - 1;
  const auto n = static_cast<int>(d.digits.size());
  if (exponent >= -1 && exponent < 6) {
    // The exponent is at least -1 here, so the point is 0 and no zeros belong between "0." and the
    // digits.
    if (d.point <= 0) return out + "0." + d.digits;
    const int whole = std::min(n, d.point);
    out.append(d.digits, 0, static_cast<std::size_t>(whole));
    // Puts back the zeros of the whole part that were dropped above: 1200 is held as "12" with
    // point 4 and becomes "1200.".
    out.append(static_cast<std::size_t>(d.point - whole), '0');
    out += '.';
    if (n > d.point) out.append(d.digits, static_cast<std::size_t>(d.point));
    return out;
  }
  out += d.digits[0];
  out += '.';
  out.append(d.digits, 1);
  out += exponent < 0 ? "e-" : "e+";
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  // The exponent is filled to three digits, unlike the two of ExponentBody.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return out + digits;
}

std::string WithComma(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out;
}

std::string FloatToStr(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  Decimal d = detail::ExactDecimal(value);
  detail::RoundDecimal(d, 15);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const auto n = static_cast<int>(d.digits.size());
  // Fixed notation serves up to 15 whole digits and down to point -3: 0.0001 stays fixed, while
  // 0.00001 has point -4 and takes the exponent form.
  if (d.point > 15 || d.point < -3) {
    out.push_back(d.digits[0]);
    if (n > 1) {
      out.push_back(decimalSeparator);
      out.append(d.digits, 1);
    }
    out += 'E';
    // A positive exponent gets neither a plus sign nor leading zeros.
    out += std::to_string(d.point - 1);
  } else if (d.point <= 0) {
    out += '0';
    out.push_back(decimalSeparator);
    // A negative point is the number of zeros before the first digit: 0.05 has point -1 and gets
    // one.
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
  } else {
    // DigitAt fills with zeros when the number has fewer digits than whole places.
    for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
    if (n > d.point) {
      out.push_back(decimalSeparator);
      out.append(d.digits, static_cast<std::size_t>(d.point));
    }
  }
  return out;
}

}  // namespace platform
