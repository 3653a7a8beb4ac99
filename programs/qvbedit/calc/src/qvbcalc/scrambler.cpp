#include <cmath>
#include <vector>

#include "qvbcalc/commands.h"
#include "qvbcalc/cp1251.h"
#include "platform/files.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

// The scrambler hides a text from a casual look; it protects nothing. The divisors keep ordinary
// Latin and Cyrillic text (codes 33-255 and the no-break space) within 0-255 under keys of
// letters: a key letter takes at most 15 from a code at an odd position and gives back the
// rounded root of the position, an even position takes at most 13.
constexpr double kOddDivisor = 16.0;
constexpr double kEvenDivisor = 20.0;
constexpr int kMaxScrambled = 32000;
constexpr int kMaxKey = 256;
constexpr int kMaxUnscrambleKey = 32000;
constexpr int kBlank = 32;
constexpr int kNoBreakSpace = 160;
// The key when neither the command nor the setting gives one.
constexpr const char* kBuiltInKey = "qvb";

[[noreturn]] void FailScramble(const char* what) { throw CalcFailure(what); }

std::vector<int> Codes(std::u32string_view text) {
  std::vector<int> codes;
  codes.reserve(text.size());
  for (char32_t c : text) {
    const int code = CodeOf(c);
    if (code < 0) FailScramble("no code");
    codes.push_back(code);
  }
  return codes;
}

// The shift of a code at key position p (from 1) under the key code k; scrambling subtracts it.
int Shift(int k, std::size_t p) {
  if (p % 2 == 1) {
    return static_cast<int>(std::floor(k / kOddDivisor)) -
           static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(p))));
  }
  return static_cast<int>(std::nearbyint(k / kEvenDivisor));
}

std::vector<int> KeyCodes(CommandRun& run, const std::optional<std::string>& key, int limit) {
  std::u32string k = key ? U32(*key) : std::u32string();
  // An empty key would never advance.
  if (k.empty()) k = U32(run.state.defaultKey);
  if (k.empty()) k = U32(kBuiltInKey);
  if (k.size() > static_cast<std::size_t>(limit)) k.resize(static_cast<std::size_t>(limit));
  return Codes(k);
}

}  // namespace

void Cript(CommandRun& run) {
  std::u32string t = U32(run.Next().value_or(""));
  const std::optional<std::string> keyArgument = run.Next();
  run.result() = kEmptyTextForm;
  for (char32_t& c : t) {
    if (c == U' ') c = CharOf(kNoBreakSpace);
  }
  if (t.size() > static_cast<std::size_t>(kMaxScrambled)) t.resize(kMaxScrambled);
  const std::vector<int> key = KeyCodes(run, keyArgument, kMaxKey);
  if (t == U"0") return;
  const std::vector<int> codes = Codes(t);
  std::u32string out;
  out.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::size_t p = i % key.size() + 1;
    const int c = codes[i] - Shift(key[p - 1], p);
    if (c < 0 || c > 255) FailScramble("code out of range");
    out += CharOf(c);
  }
  run.result() = TextForm(U8(out));
}

void Uncript(CommandRun& run) {
  std::u32string path = U32(run.Next().value_or(""));
  const std::optional<std::string> keyArgument = run.Next();
  if (path.size() > static_cast<std::size_t>(kMaxScrambled)) path.resize(kMaxScrambled);
  const std::vector<int> key = KeyCodes(run, keyArgument, kMaxUnscrambleKey);
  std::string bytes;
  if (!platform::ReadFile(U8(path), bytes)) FailScramble("cannot read");
  if (bytes == "0") {
    run.result() = kEmptyTextForm;
    return;
  }
  std::u32string out;
  // The output so far is the result when the walk stops.
  auto stop = [&](const char* what) {
    run.result() = U8(out);
    FailScramble(what);
  };
  if (bytes.size() > static_cast<std::size_t>(kMaxTextLength)) stop("text too long");
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t p = i % key.size() + 1;
    const int c = static_cast<unsigned char>(bytes[i]) + Shift(key[p - 1], p);
    if (c < 0 || c > 255) stop("code out of range");
    out += CharOf(c);
  }
  for (char32_t& c : out) {
    if (c == CharOf(kNoBreakSpace)) c = CharOf(kBlank);
  }
  run.result() = TextForm(U8(out));
}

}  // namespace qvbcalc
