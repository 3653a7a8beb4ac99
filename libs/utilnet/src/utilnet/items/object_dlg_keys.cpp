/*
 * Turns the dialog settings into text before a choice and picks the answer out of the rewritten
 * text afterwards. The library list travels as one value in which '$' closes each name, so
 * ObjectDlgText and SplitLibraryList depend on the same convention. Reading goes line by line and
 * keeps no state between lines: a repeated key takes its last value.
 */
#include "utilnet/items/object_dlg_keys.h"

#include "utilnet/host/services.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace utilnet {

namespace {

constexpr const char* kDlgSection = "[ObjectDlg]";
constexpr const char* kDlgLibs = "DlgObjLibs";
constexpr const char* kDlgCurElem = "DlgObjCurElem";
constexpr const char* kDlgControlParam = "DlgObjCurControlParam";
constexpr const char* kDlgCurLib = "DlgObjCurLib";
constexpr const char* kDlgCurMode = "DlgObjCurMode";
constexpr const char* kDlgLayer = "Layer";
constexpr const char* kDlgLevel = "DlgObjLevel";
constexpr const char* kDlgLineEnd = "\r\n";

// The value when the line begins with the key and '='.
std::optional<std::string> DlgValueOf(const std::string& line, const char* key) {
  // The '=' is part of the comparison, so a key that is merely the beginning of a longer key does
  // not match.
  const std::string head = std::string(key) + "=";
  if (line.compare(0, head.size(), head) != 0) return std::nullopt;
  return line.substr(head.size());
}

}  // namespace

std::string ObjectDlgText(const ObjectDlgKeys& keys) {
  std::string libs;
  // The last name gets its '$' too: "a" and "b" give "a$b$". Without it SplitLibraryList would
  // lose "b".
  for (const auto& l : keys.libraries) libs += l + "$";
  std::string text = std::string(kDlgSection) + kDlgLineEnd;
  const auto line = [&text](const char* key, const std::string& value) {
    text += std::string(key) + "=" + value + kDlgLineEnd;
  };
  line(kDlgLibs, libs);
  line(kDlgCurElem, keys.currentElement);
  line(kDlgControlParam, keys.controlParam);
  line(kDlgCurLib, std::to_string(keys.currentLibrary));
  // Mode, layer and level are written with fixed values, and ReadObjectDlg does not read them
  // back.
  line(kDlgCurMode, "0");
  line(kDlgLayer, "");
  line(kDlgLevel, "0.000");
  return text;
}

std::vector<std::string> OfferedLibraries(const std::vector<std::string>& list, const std::string& libFolder) {
  std::vector<std::string> out;
  for (const auto& name : list) {
    if (FileExists(name)) out.push_back(name);
    // The folder is joined as it stands, so it must bring its own trailing separator.
    if (FileExists(libFolder + name)) out.push_back(libFolder + name);
  }
  return out;
}

std::vector<std::string> SplitLibraryList(const std::string& value, const std::string& libFolder) {
  std::vector<std::string> out;
  std::string::size_type from = 0;
  for (;;) {
    const auto dollar = value.find('$', from);
    if (dollar == std::string::npos) break;
    std::string piece = value.substr(from, dollar - from);
    if (piece.empty()) break;
    if (!libFolder.empty()) StripPrefix(piece, libFolder);
    out.push_back(std::move(piece));
    from = dollar + 1;
  }
  return out;
}

ObjectDlgAnswer ReadObjectDlg(std::istream& in, const std::string& libFolder) {
  ObjectDlgAnswer answer;
  std::string raw;
  while (std::getline(in, raw)) {
    // getline stops at the LF and leaves the CR, which would otherwise end up in the values.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = platform::FromCp1251(raw);
    if (auto v = DlgValueOf(line, kDlgLibs)) {
      // A key with an empty value gives an empty list, while an absent key leaves the optional
      // unset.
      answer.libraries = SplitLibraryList(*v, libFolder);
    } else if (auto e = DlgValueOf(line, kDlgCurElem)) {
      answer.currentElement = std::move(*e);
    } else if (auto c = DlgValueOf(line, kDlgControlParam)) {
      answer.controlParam = std::move(*c);
    } else if (auto i = DlgValueOf(line, kDlgCurLib)) {
      answer.currentLibrary = platform::ParseLeadingInt(*i);
    }
  }
  return answer;
}

}  // namespace utilnet
