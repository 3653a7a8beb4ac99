#include "qvbcalc/commands.h"
#include "qvbcalc/cp1251.h"
#include "qvb/text_routines.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

constexpr int kMaxRepeats = 10000;
constexpr const char* kNoText = "0";  // the value that stands for no text

[[noreturn]] void FailText(const char* what) { throw CalcFailure(what); }

int Rounded(const std::string& value) { return RoundToWidth(ReadNumber(value), 32); }

std::string Checked(std::u32string_view text) {
  if (text.size() > static_cast<std::size_t>(kMaxTextLength)) FailText("text too long");
  return U8(text);
}

// The commands that give a text in text form: the empty form for no text or a failure.
template <typename F>
void TextCommand(CommandRun& run, F transform) {
  const std::string t = run.Next().value_or("");
  run.result() = kEmptyTextForm;
  if (t == kNoText) return;
  run.result() = TextForm(transform(U32(t)));
}

std::u32string TrimmedLeft(std::u32string_view s) {
  const std::size_t a = s.find_first_not_of(U' ');
  return a == std::u32string_view::npos ? std::u32string() : std::u32string(s.substr(a));
}

std::u32string TrimmedRight(std::u32string_view s) {
  const std::size_t b = s.find_last_not_of(U' ');
  return b == std::u32string_view::npos ? std::u32string() : std::u32string(s.substr(0, b + 1));
}

void LeftOrRight(CommandRun& run, bool left) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> count = run.Next();
  run.result() = kEmptyTextForm;
  if (!count || t == kNoText) return;
  const int n = Rounded(*count);
  if (n < 0) FailText("negative count");
  const std::u32string u = U32(t);
  const std::size_t take = std::min(u.size(), static_cast<std::size_t>(n));
  run.result() = U8(left ? u.substr(0, take) : u.substr(u.size() - take));
}

int Code(const std::string& value) {
  const int code = Rounded(value);
  if (code < 0 || code > 255) FailText("code out of range");
  return code;
}

}  // namespace

void Len(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  run.result() = kNotDone;
  if (t == kNoText) return;
  run.result() = std::to_string(U32(t).size());
}

void Left(CommandRun& run) { LeftOrRight(run, true); }
void Right(CommandRun& run) { LeftOrRight(run, false); }

void Mid(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> start = run.Next();
  const std::optional<std::string> length = run.Next();
  run.result() = kEmptyTextForm;
  if (!start || t == kNoText) return;
  const int from = Rounded(*start);
  int count = length ? Rounded(*length) : 1;
  if (count == 0) count = 1;
  if (from < 1 || count < 0) FailText("bad position");
  const std::u32string u = U32(t);
  if (static_cast<std::size_t>(from) > u.size()) return;
  run.result() = TextForm(U8(u.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count))));
}

void InStr(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> start = run.Next();
  const std::optional<std::string> searched = run.Next();
  run.result() = kNotDone;
  if (!searched) return;
  const int from = Rounded(*start);
  if (from < 1) FailText("bad start");
  const std::u32string u = U32(t);
  const std::u32string s = U32(*searched);
  if (static_cast<std::size_t>(from) > u.size()) return;
  if (s.empty()) {
    run.result() = std::to_string(from);
    return;
  }
  const std::size_t at = u.find(s, static_cast<std::size_t>(from - 1));
  run.result() = at == std::u32string::npos ? "0" : std::to_string(at + 1);
}

void LCase(CommandRun& run) {
  TextCommand(run, [](const std::u32string& t) { return U8(LowerCp1251(t)); });
}
void UCase(CommandRun& run) {
  TextCommand(run, [](const std::u32string& t) { return U8(UpperCp1251(t)); });
}
void Trim(CommandRun& run) {
  TextCommand(run, [](const std::u32string& t) { return U8(TrimmedRight(TrimmedLeft(t))); });
}
void LTrim(CommandRun& run) {
  TextCommand(run, [](const std::u32string& t) { return U8(TrimmedLeft(t)); });
}
void RTrim(CommandRun& run) {
  TextCommand(run, [](const std::u32string& t) { return U8(TrimmedRight(t)); });
}

void Str(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> count = run.Next();
  run.result() = kEmptyTextForm;
  if (!count || t == kNoText) return;
  const int n = std::min(Rounded(*count), kMaxRepeats);
  if (n <= 0) return;
  const std::u32string u = U32(t);
  if (u.size() * static_cast<std::size_t>(n) > static_cast<std::size_t>(kMaxTextLength)) {
    FailText("text too long");
  }
  std::string out;
  out.reserve(t.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += t;
  run.result() = TextForm(out);
}

void Asc(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  run.result() = kNotDone;
  if (t == kNoText) return;
  const std::u32string u = U32(t);
  if (u.empty()) FailText("empty text");
  const int code = CodeOf(u[0]);
  if (code < 0) FailText("no code");
  run.result() = std::to_string(code);
}

void Chr(CommandRun& run) {
  const std::string value = run.Next().value_or("");
  run.result() = kEmptyTextForm;
  if (value == kNoText) return;
  double number = 0;
  try {
    number = StrictNumber(value);
  } catch (const CalcFailure&) {
    return;
  }
  const double code = RoundHalfEven(number);
  if (code < 0 || code > 255) return;
  run.result() = TextForm(U8(std::u32string(1, CharOf(static_cast<int>(code)))));
}

void Lia(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> start = run.Next();
  const std::optional<std::string> left = run.Next();
  const std::optional<std::string> right = run.Next();
  run.result() = kEmptyTextForm;
  if (!left || t == kNoText) return;
  std::int32_t from = Rounded(*start);
  run.result() = TextForm(qvb::Between(t, from, *left, right.value_or(*left), run.state.cursor));
}

void ReplaceText(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> searched = run.Next();
  const std::string replacement = run.Next().value_or("");
  run.result() = kEmptyTextForm;
  if (!searched || t == kNoText) return;
  // An empty searched text, or a replacement that holds it, leaves the text as it is.
  run.result() = TextForm(Checked(U32(qvb::Replace(t, *searched, replacement))));
}

void ReplaceCode(CommandRun& run) {
  const std::string t = run.Next().value_or("");
  const std::optional<std::string> from = run.Next();
  const std::optional<std::string> to = run.Next();
  run.result() = kEmptyTextForm;
  if (!from || t == kNoText) return;
  const int a = Code(*from);
  const char32_t b = CharOf(to ? Code(*to) : ' ');
  std::u32string u = U32(t);
  for (char32_t& c : u) {
    if (CodeOf(c) == a) c = b;
  }
  run.result() = TextForm(U8(u));
}

}  // namespace qvbcalc
