#include "host/session/session_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>
#include <variant>

#include "host/persist/json_text.h"
#include "platform/paths.h"

namespace host {
namespace {

constexpr std::array<const char*, 12> kFields = {"document", "library", "command",        "commands", "input",
                                                 "save",     "render",  "settingsFolder", "program",  "arguments",
                                                 "screen",   "texts"};

// A whole number that fits an int, never a value cast from a float or cut from a wider one.
int WholeNumber(const nlohmann::json& v, const char* what) {
  if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
    return v.get<int>();
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const std::int64_t n = v.get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
  }
  throw ScriptError(std::string(what) + " must be a whole number that fits 32 bits, not " + v.dump());
}

// A step's list of library macros by number from 1, each a whole number.
std::vector<int> MacroNumbers(const nlohmann::json& list, const char* step, const std::string& what,
                              const char* each) {
  if (!list.is_array() || list.empty())
    throw ScriptError(what + " names library macros from 1: {\"" + step + "\": [1, 2]}");
  std::vector<int> numbers;
  for (const auto& n : list) {
    numbers.push_back(WholeNumber(n, each));
    if (numbers.back() < 1) throw ScriptError(what + " names library macros from 1");
  }
  return numbers;
}

int CommandNumber(const nlohmann::json& v) {
  const int n = WholeNumber(v, "a command number");
  if (n < 0) throw ScriptError("a command number cannot be negative: " + std::to_string(n));
  return n;
}

int FormatIndex(const std::string& name) {
  if (name.size() == 2 && (name[0] == 'a' || name[0] == 'A') && name[1] >= '0' && name[1] <= '5') return name[1] - '0';
  throw ScriptError("unknown sheet format \"" + name + "\" (A0..A5)");
}

DocumentRequest ReadDocument(const nlohmann::json& j) {
  DocumentRequest d;
  if (j.is_null()) return d;
  if (!j.is_object()) throw ScriptError("\"document\" must be an object");
  if (j.contains("open")) {
    d.kind = DocumentRequest::kOpen;
    d.path = j.at("open").get<std::string>();
    return d;
  }
  if (j.contains("specificationStyle"))
    d.specificationStyle = WholeNumber(j.at("specificationStyle"), "\"specificationStyle\"");
  if (j.contains("specificationLocked")) d.specificationLocked = j.at("specificationLocked").get<bool>();
  const std::string kind = j.value("new", "sheet");
  if (kind == "fragment") {
    d.kind = DocumentRequest::kNewFragment;
  } else if (kind == "sheet") {
    if (j.contains("width") || j.contains("height")) {
      d.kind = DocumentRequest::kNewUserSheet;
      d.width = j.at("width").get<double>();
      d.height = j.at("height").get<double>();
      if (!(d.width > 0 && d.height > 0)) throw ScriptError("a user sheet needs a positive width and height");
    } else {
      d.kind = DocumentRequest::kNewSheet;
      d.format = FormatIndex(j.value("format", "A3"));
      d.multiplicity = j.contains("multiplicity") ? WholeNumber(j.at("multiplicity"), "\"multiplicity\"") : 1;
      const std::string o = j.value("orientation", "landscape");
      if (o != "landscape" && o != "portrait") throw ScriptError("orientation is \"landscape\" or \"portrait\"");
      d.orientation = o == "landscape" ? 1 : 0;
      if (d.multiplicity < 1 || d.multiplicity > 9) throw ScriptError("multiplicity must be 1..9");
    }
  } else {
    throw ScriptError("\"new\" is \"sheet\" or \"fragment\"");
  }
  return d;
}

// An [x, y] pair of numbers, else nothing.
std::optional<std::pair<double, double>> PointOf(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return std::pair{v[0].get<double>(), v[1].get<double>()};
}

template <class Kind>
bool TakesStep(const nlohmann::json& step) {
  if constexpr (requires { Kind::Takes(step); }) {
    return Kind::Takes(step);
  } else {
    return true;
  }
}

// An object step as the first kind whose field it holds; one holding none reads as a malformed edit.
template <std::size_t I = 1>
ScriptStep ReadObjectStep(const nlohmann::json& step) {
  if constexpr (I == std::variant_size_v<ScriptStep>) {
    return EditStep::Read(step);
  } else {
    using Kind = std::variant_alternative_t<I, ScriptStep>;
    if (step.contains(Kind::kField) && TakesStep<Kind>(step)) return Kind::Read(step);
    return ReadObjectStep<I + 1>(step);
  }
}

ScriptStep ReadStep(const nlohmann::json& step) {
  if (step.is_object()) return ReadObjectStep(step);
  return CommandStep{CommandNumber(step)};
}

}  // namespace

EditStep EditStep::Read(const nlohmann::json& c) {
  if (c.size() != 1 || !c.contains(kField))
    throw ScriptError("an edit names a macro by its number from 1: {\"edit\": 1}, not " + c.dump());
  const int n = WholeNumber(c.at(kField), "an edit's macro number");
  if (n < 1) throw ScriptError("an edit names a macro by its number from 1: {\"edit\": 1}");
  return EditStep{n};
}

DragStep DragStep::Read(const nlohmann::json& c) {
  DragStep drag;
  drag.macro = WholeNumber(c.at(kField), "a drag's macro number");
  drag.point = c.contains("point") ? WholeNumber(c.at("point"), "a drag's point") : -1;
  drag.by = c.contains("by") && !c.contains("to");
  const auto to = PointOf(c.value(drag.by ? "by" : "to", nlohmann::json()));
  if (drag.macro < 1 || drag.point < 0 || !to)
    throw ScriptError("a drag names a macro from 1, a point and where to: {\"drag\": 1, \"point\": 2, \"to\": [x, y]} "
                      "or by how much: \"by\": [dx, dy]");
  std::tie(drag.x, drag.y) = *to;
  for (auto [field, flag] : {std::pair{"byValue", &drag.byValue}, std::pair{"optional", &drag.optional}}) {
    if (!c.contains(field)) continue;
    if (!c.at(field).is_boolean()) throw ScriptError(std::string("a drag's \"") + field + "\" is true or false");
    *flag = c.at(field).get<bool>();
  }
  return drag;
}

bool SelectTypeStep::Takes(const nlohmann::json& c) {
  const auto& what = c.at(kField);
  return c.size() == 1 && ((what.is_object() && what.size() == 1 && what.contains("type")) || what == "all");
}

SelectTypeStep SelectTypeStep::Read(const nlohmann::json& c) {
  if (c.at(kField).is_string()) return SelectTypeStep{dt::ALL_OBJ};
  const int type = WholeNumber(c.at(kField).at("type"), "a selected object type");
  if (type < 1) throw ScriptError("a selection of objects names their type from 1");
  return SelectTypeStep{type};
}

SelectStep SelectStep::Read(const nlohmann::json& c) {
  if (c.size() != 1) throw ScriptError("a selection names library macros from 1: {\"select\": [1, 2]}");
  return SelectStep{MacroNumbers(c.at(kField), kField, "a selection", "a selected macro number")};
}

DeleteStep DeleteStep::Read(const nlohmann::json& c) {
  if (c.size() != 1) throw ScriptError("a delete names library macros from 1: {\"delete\": [1, 2]}");
  return DeleteStep{MacroNumbers(c.at(kField), kField, "a delete", "a deleted macro number")};
}

SaveStep SaveStep::Read(const nlohmann::json& c) {
  const auto& file = c.at(kField);
  if (c.size() != 1 || !file.is_string() || file.get<std::string>().empty())
    throw ScriptError("a save on the way names its file: {\"save\": \"step.hdw\"}");
  return SaveStep{file.get<std::string>()};
}

MoveStep MoveStep::Read(const nlohmann::json& c) {
  const auto by = PointOf(c.at(kField));
  if (c.size() != 1 || !by) throw ScriptError("a move gives the offset: {\"move\": [dx, dy]}");
  return MoveStep{by->first, by->second};
}

ScaleStep ScaleStep::Read(const nlohmann::json& c) {
  const auto k = PointOf(c.at(kField));
  const auto about = PointOf(c.value("about", nlohmann::json()));
  if (c.size() != 2 || !k || !about || !(k->first > 0) || !(k->second > 0))
    throw ScriptError("a scaling gives two positive factors and a centre: {\"scale\": [kx, ky], \"about\": [x, y]}");
  return ScaleStep{k->first, k->second, about->first, about->second};
}

MirrorStep MirrorStep::Read(const nlohmann::json& c) {
  const auto& line = c.at(kField);
  if (c.size() != 1 || !line.is_array() || line.size() != 4 ||
      !std::all_of(line.begin(), line.end(), [](const nlohmann::json& v) { return v.is_number(); }))
    throw ScriptError("a mirror gives the line's two points: {\"mirror\": [x1, y1, x2, y2]}");
  return MirrorStep{line[0].get<double>(), line[1].get<double>(), line[2].get<double>(), line[3].get<double>()};
}

CopyStep CopyStep::Read(const nlohmann::json& c) {
  const auto by = PointOf(c.at(kField));
  if (c.size() != 1 || !by) throw ScriptError("a copy gives the offset: {\"copy\": [dx, dy]}");
  return CopyStep{by->first, by->second};
}

bool RotateSelectionStep::Takes(const nlohmann::json& c) { return c.at(kField).is_string(); }

RotateSelectionStep RotateSelectionStep::Read(const nlohmann::json& c) {
  const auto about = PointOf(c.value("about", nlohmann::json()));
  const auto& angle = c.value("angle", nlohmann::json());
  if (c.at(kField) != "selection" || c.size() != 3 || !about || !angle.is_number() ||
      !std::isfinite(angle.get<double>()))
    throw ScriptError("a turn of the selection gives a centre and an angle: "
                      "{\"rotate\": \"selection\", \"about\": [x, y], \"angle\": 90}");
  RotateSelectionStep rotate;
  std::tie(rotate.x, rotate.y) = *about;
  rotate.angle = angle.get<double>();
  return rotate;
}

RotateStep RotateStep::Read(const nlohmann::json& c) {
  RotateStep rotate;
  rotate.macro = WholeNumber(c.at(kField), "a turned macro number");
  const auto about = PointOf(c.value("about", nlohmann::json()));
  if (rotate.macro < 1 || c.size() != 3 || !about || !c.contains("angle") || !c.at("angle").is_number())
    throw ScriptError("a turn names a macro from 1, a centre and an angle: {\"rotate\": 1, \"about\": [x, y], \"angle\": 90}");
  std::tie(rotate.x, rotate.y) = *about;
  rotate.angle = c.at("angle").get<double>();
  return rotate;
}

ObjectTextsStep ObjectTextsStep::Read(const nlohmann::json& c) {
  ObjectTextsStep texts;
  texts.object = WholeNumber(c.at(kField), "the object given texts");
  if (texts.object < 1 || !c.value("upper", nlohmann::json()).is_string() ||
      !c.value("lower", nlohmann::json("")).is_string())
    throw ScriptError("object texts name an object from 1 and its texts: "
                      "{\"objectTexts\": 1, \"upper\": \"...\", \"lower\": \"...\"}");
  texts.upper = c.at("upper").get<std::string>();
  texts.lower = c.value("lower", std::string());
  return texts;
}

ViewStep ViewStep::Read(const nlohmann::json& c) {
  ViewStep view;
  view.view = WholeNumber(c.at(kField), "a moved view's number");
  const auto to = PointOf(c.value("to", nlohmann::json()));
  if (view.view < 1 || c.size() != 2 || !to)
    throw ScriptError("a view move names a view from 1 and where its origin goes on the sheet: "
                      "{\"view\": 2, \"to\": [x, y]}");
  std::tie(view.x, view.y) = *to;
  return view;
}

CurrentViewStep CurrentViewStep::Read(const nlohmann::json& c) {
  const auto& which = c.at(kField);
  CurrentViewStep step;
  if (c.size() == 1 && which.is_string() && !which.get<std::string>().empty()) {
    step.name = which.get<std::string>();
    return step;
  }
  if (c.size() == 1 && which.is_number_integer()) step.number = WholeNumber(which, "a current view's number");
  if (step.number < 0)
    throw ScriptError("a current view is named by its number (0 the system view) or its name: "
                      "{\"currentView\": 2} or {\"currentView\": \"Вид 2\"}, not " + c.dump());
  return step;
}

SessionScript ReadSessionScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError("cannot read the script " + path);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return ParseSessionScript(text.str(), platform::ExtractFileDir(path));
  } catch (const ScriptError& e) {
    throw ScriptError("the script " + path + ": " + e.what());
  }
}

SessionScript ParseSessionScript(std::string_view text, const std::string& folder) {
  nlohmann::json j;
  try {
    j = persist::ParseJsonText(text);
  } catch (const persist::JsonTextError& e) {
    throw ScriptError(e.what());
  }
  if (!j.is_object()) throw ScriptError("a script is a JSON object");
  SessionScript s;
  s.folder = folder;
  for (const auto& item : j.items()) {
    if (std::find_if(kFields.begin(), kFields.end(), [&](const char* f) { return item.key() == f; }) == kFields.end())
      s.unknownFields.push_back(item.key());
  }
  try {
    s.document = ReadDocument(j.value("document", nlohmann::json()));
    s.library = j.value("library", "");
    if (j.contains("command")) s.commands.push_back(CommandStep{CommandNumber(j.at("command"))});
    if (j.contains("commands")) {
      if (!j.at("commands").is_array()) throw ScriptError("\"commands\" must be an array of command numbers");
      for (const auto& c : j.at("commands")) s.commands.push_back(ReadStep(c));
    }
    if (std::ranges::any_of(s.commands, [](const ScriptStep& c) { return RunsLibrary(c); }) && s.library.empty())
      throw ScriptError("commands need a \"library\"");
    if (j.contains("input")) {
      s.input = j.at("input");
      if (!s.input.is_array()) throw ScriptError("\"input\" must be an array of steps");
    }
    s.save = j.value("save", "");
    if (j.contains("render")) {
      const auto& r = j.at("render");
      if (r.is_string()) {
        s.render.push_back(r.get<std::string>());
      } else {
        for (const auto& e : r) s.render.push_back(e.get<std::string>());
      }
    }
    s.settingsFolder = j.value("settingsFolder", "");
    if (j.contains("screen")) {
      const auto& screen = j.at("screen");
      if (!screen.is_array() || screen.size() != 2) throw ScriptError("\"screen\" must be [width, height] in pixels");
      s.screenWidth = WholeNumber(screen[0], "the screen's width");
      s.screenHeight = WholeNumber(screen[1], "the screen's height");
      if (s.screenWidth < 320 || s.screenHeight < 200)
        throw ScriptError("\"screen\" must be at least 320 x 200 pixels");
    }
    if (j.contains("texts")) {
      const auto& texts = j.at("texts");
      if (!texts.is_object()) throw ScriptError("\"texts\" must map library texts to the host's texts");
      for (const auto& [from, to] : texts.items()) {
        if (!to.is_string()) throw ScriptError("\"texts\": the host's text for \"" + from + "\" must be a text");
        s.texts.emplace_back(from, to.get<std::string>());
      }
    }
    s.program = j.value("program", "");
    // A program of the installation by its name: never a path out of it.
    if (!s.program.empty() && !std::all_of(s.program.begin(), s.program.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        }))
      throw ScriptError("\"program\" names a program of the installation (letters, digits, '_' and '-'), not \"" +
                        s.program + "\"");
    if (j.contains("arguments")) {
      const auto& a = j.at("arguments");
      if (a.is_string()) s.arguments.push_back(a.get<std::string>());
      else
        for (const auto& e : a) s.arguments.push_back(e.get<std::string>());
    }
    if (!s.program.empty() && (!s.library.empty() || s.document.kind != DocumentRequest::kNone))
      throw ScriptError("a script runs either a \"program\" or a library in a document");
  } catch (const nlohmann::json::exception& e) {
    throw ScriptError(std::string("the script has a field of the wrong kind: ") + e.what());
  }
  return s;
}

}  // namespace host
