/*
 * Turns Windows-1251 lines into sections of key values and field descriptors. Read passes each
 * line through ReadLine and StripComments, which share two pieces of state: whether a block
 * comment is still open and which section is current. Both outlast a Read call, so a second stream
 * goes on where the first one stopped. Sections stay in a vector in order of first appearance,
 * with a map from name to position beside it for lookups.
 */
#include "utilnet/host/ini_reader.h"

#include <cctype>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace utilnet {
namespace {

bool StartsWith(const std::string& text, const char* word) { return text.rfind(word, 0) == 0; }

}  // namespace

// The base is initialised before the members, so the message is built while section and key still
// hold their text.
IniLookupError::IniLookupError(std::string section, std::string key)
    : std::runtime_error(key.empty() ? "Section [" + section + "] not found"
                                     : "Section [" + section + "]; parametr <" + key + "> not found"),
      section_(std::move(section)), key_(std::move(key)) {}

const std::string& IniSection::GetParam(const std::string& name) const {
  const auto it = index_.find(name);
  if (it == index_.end()) throw IniLookupError(name_, name);
  return params_[it->second].value;
}

void IniSection::AddParam(std::string name, std::string value) {
  if (index_.contains(name)) return;
  // The size before push_back is the position the new value will get; the name is copied here and
  // moved only afterwards.
  index_.emplace(name, params_.size());
  params_.push_back({std::move(value), std::move(name)});
}

void IniSection::AddDescriptor(std::int32_t number, IniDescriptor descriptor) {
  descriptors_.emplace(number, std::move(descriptor));
}

// The reference points into the section vector, so a later Read that adds sections can leave it
// dangling.
const IniSection& IniReader::FindSection(const std::string& name) const {
  const auto it = index_.find(name);
  if (it == index_.end()) throw IniLookupError(name, "");
  return sections_[it->second];
}

std::vector<IniSection> IniReader::CollectSections(const std::string& prefix) const {
  std::vector<IniSection> out;
  for (const auto& s : sections_) {
    if (StartsWith(s.Name(), prefix.c_str())) out.push_back(s);
  }
  return out;
}

void IniReader::Read(std::istream& in) {
  // A failing stream ends the reading; what was read stays.
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the line feed, so a CR LF ending leaves a carriage return that would
    // end up in the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ReadLine(std::move(line));
  }
}

std::string IniReader::StripComments(const std::string& line) {
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (inComment_) {
      const auto close = line.find("*/", i);
      if (close == std::string::npos) return out;
      inComment_ = false;
      i = close + 2;
      continue;
    }
    const auto open = line.find("/*", i);
    if (open == std::string::npos) {
      out.append(line, i, std::string::npos);
      break;
    }
    out.append(line, i, open - i);
    inComment_ = true;
    // Stepping past both characters keeps the opening mark's star from also serving as the start
    // of a closing mark.
    i = open + 2;
  }
  return out;
}

void IniReader::ReadLine(std::string raw) {
  std::string line = StripComments(raw);
  TrimLeft(line);
  // A section header: "[name]" and whatever follows the bracket.
  if (line.size() > 2 && line[0] == '[') {
    if (const auto close = line.find(']'); close != std::string::npos && close >= 2) {
      const std::string name = platform::FromCp1251(line.substr(1, close - 1));
      auto it = index_.find(name);
      // A header met again makes its earlier section current, so later lines add to that one and
      // names stay unique.
      if (it == index_.end()) {
        it = index_.emplace(name, sections_.size()).first;
        sections_.emplace_back(name);
      }
      current_ = it->second;
      return;
    }
  }
  // Lines before the first header are dropped, though a block comment opened in them still counts.
  if (current_ == kNoSection) return;
  IniSection& section = sections_[current_];
  // A key line: the first '=' at position 1 or later, not inside the first quoted part.
  if (line.size() > 1) {
    const auto eq = line.find('=');
    if (eq != std::string::npos && eq >= 1) {
      // An equals sign inside a caption must not make a key: in EDIT "d=5" A3 it stands at 7,
      // between the quotes at 5 and 9, so the line goes on to the descriptor test.
      const auto q1 = line.find('"');
      bool isKey = true;
      if (q1 != std::string::npos && q1 < eq) {
        const auto q2 = line.find('"', q1 + 1);
        isKey = q2 != std::string::npos && q2 < eq;
      }
      if (isKey) {
        // Only the line's leading spaces were trimmed, so "D = 5" is stored under "D " with the
        // value " 5".
        section.AddParam(platform::FromCp1251(line.substr(0, eq)), platform::FromCp1251(line.substr(eq + 1)));
        return;
      }
    }
  }
  // A field descriptor: EDIT, CHECK or COMBO, a quoted caption, the tags A, L, G and P[...].
  if (line.size() > 6 && (StartsWith(line, "EDIT") || StartsWith(line, "CHECK") || StartsWith(line, "COMBO"))) {
    std::string rest = line;
    if (const auto q = rest.find('"'); q != std::string::npos) rest.erase(0, q + 1);
    TrimLeft(rest);
    IniDescriptor d;
    d.caption = platform::FromCp1251(rest.substr(0, rest.find('"')));
    // The tags are taken in the order A, L, G because each call cuts the text behind its number.
    // From EDIT "Dn" A3,L1,G2,P[10;20] come number 3, markL 1 and markG 2, which leaves P[10;20]
    // and the choices 10;20.
    const int number = TakeNumberAfter(rest, 'A');
    d.markL = TakeNumberAfter(rest, 'L');
    d.markG = TakeNumberAfter(rest, 'G');
    if (const auto p = rest.find('P'); p != std::string::npos) {
      // The bound keeps the length below from going negative; P[] passes and gives empty choices.
      if (const auto close = rest.find(']', p); close != std::string::npos && close >= p + 2)
        d.choices = platform::FromCp1251(rest.substr(p + 2, close - p - 2));
    }
    if (number != -1) section.AddDescriptor(number, std::move(d));
  }
}

// Only spaces are trimmed, tabs stay; a text of nothing but spaces becomes empty.
void TrimLeft(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? text.size() : first);
}

int TakeNumberAfter(std::string& text, char letter) {
  const auto at = text.find(letter);
  if (at == std::string::npos) return -1;
  const auto open = text.find('[');
  const auto close = text.find(']');
  // This keeps a choice from being read as a tag: G in P[G1;G2] gives -1. Only the first
  // occurrence of the letter is tried.
  if (open != std::string::npos && open < at && close != std::string::npos && close > at) return -1;
  std::size_t e = at + 1;
  while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
  // A letter with no digit after it gives an empty string here and so the number 0, not -1.
  const std::string digits = text.substr(at + 1, e - at - 1);
  int number = 0;
  for (char c : digits) {
    if (number > 100000000) break;  // no field number is this large; keep the value in range
    // A number of at most 100000000 becomes at most 1000000009, which fits a 32-bit int. Digits
    // beyond the cap are still cut from the text.
    number = number * 10 + (c - '0');
  }
  text = e < text.size() ? text.substr(e + 1) : std::string();
  return number;
}

// Without any quote the result is empty and the text stays as it was; without a closing one the
// rest is taken and the text is emptied.
std::string TakeQuoted(std::string& text) {
  const auto q1 = text.find('"');
  if (q1 == std::string::npos) return {};
  const auto q2 = text.find('"', q1 + 1);
  std::string quoted = text.substr(q1 + 1, q2 == std::string::npos ? std::string::npos : q2 - q1 - 1);
  text = q2 == std::string::npos ? std::string() : text.substr(q2 + 1);
  return quoted;
}

int ToInt(const std::string& text) { return platform::ParseLeadingInt(text); }

std::vector<int> NumberList(std::string text) {
  std::vector<int> out;
  while (!text.empty()) {
    TrimLeft(text);
    if (const int n = TakeNumberAfter(text, 'A'); n != -1) out.push_back(n);
    const auto plus = text.find('+');
    if (plus == std::string::npos) break;
    text.erase(0, plus + 1);
    const auto a = text.find('A');
    if (a == std::string::npos) break;
    text.erase(0, a);
  }
  return out;
}

}  // namespace utilnet
