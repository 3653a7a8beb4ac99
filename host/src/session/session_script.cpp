/*
 * Turns a JSON script file into a SessionScript, or throws ScriptError. ReadSessionScript parses
 * the file, passes "document" to ReadDocument and reads the other fields itself. JSON exceptions
 * from either function are turned into ScriptError there, so the helpers can use at() and get()
 * without checks. Rules that span several fields are tested once those fields have been read.
 */
#include "session/session_script.h"

#include <algorithm>
#include <fstream>

#include "platform/paths.h"

namespace host {
namespace {

int FormatIndex(const std::string& name) {
  // The length test comes first, so the indexing stays in range. "a3" and "A3" both give 3; "A10"
  // is refused.
  if (name.size() == 2 && (name[0] == 'a' || name[0] == 'A') && name[1] >= '0' && name[1] <= '5') return name[1] - '0';
  throw ScriptError("unknown sheet format \"" + name + "\" (A0..A5)");
}

DocumentRequest ReadDocument(const nlohmann::json& j) {
  DocumentRequest d;
  // A script without "document", or with a null one, gets the default request.
  if (j.is_null()) return d;
  if (!j.is_object()) throw ScriptError("\"document\" must be an object");
  // "open" takes precedence: the other keys of the object are then not looked at.
  if (j.contains("open")) {
    d.kind = DocumentRequest::kOpen;
    d.path = j.at("open").get<std::string>();
    return d;
  }
  const std::string kind = j.value("new", "sheet");
  if (kind == "fragment") {
    d.kind = DocumentRequest::kNewFragment;
  } else if (kind == "sheet") {
    // Either key selects a user sheet, and at() then demands both, so a width alone ends in an
    // error.
    if (j.contains("width") || j.contains("height")) {
      d.kind = DocumentRequest::kNewUserSheet;
      d.width = j.at("width").get<double>();
      d.height = j.at("height").get<double>();
      if (!(d.width > 0 && d.height > 0)) throw ScriptError("a user sheet needs a positive width and height");
    } else {
      d.kind = DocumentRequest::kNewSheet;
      // Every key here has a default: an empty "document" object gives one A3 landscape sheet,
      // with format 3, multiplicity 1 and orientation 1.
      d.format = FormatIndex(j.value("format", "A3"));
      d.multiplicity = j.value("multiplicity", 1);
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

}  // namespace

SessionScript ReadSessionScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ScriptError("cannot read the script " + path);
  nlohmann::json j;
  try {
    in >> j;
  } catch (const nlohmann::json::exception& e) {
    throw ScriptError("the script " + path + " is not valid JSON: " + e.what());
  }
  if (!j.is_object()) throw ScriptError("a script is a JSON object");
  SessionScript s;
  s.folder = platform::ExtractFileDir(path);
  try {
    s.document = ReadDocument(j.value("document", nlohmann::json()));
    s.library = j.value("library", "");
    // The second value is the macro to edit; 0 marks a library command. This single command comes
    // before those in "commands".
    if (j.contains("command")) s.commands.push_back({j.at("command").get<int>(), 0});
    if (j.contains("commands")) {
      for (const auto& c : j.at("commands")) {
        // Tested before the plain object case, so an object holding both "drag" and "edit" is a
        // drag.
        if (c.is_object() && c.contains("drag")) {
          ScriptCommand drag;
          drag.dragMacro = c.at("drag").get<int>();
          // Point 0 is valid, so a missing point defaults to -1 to fail the check below.
          drag.dragPoint = c.value("point", -1);
          // value() returns a temporary, which the const reference keeps alive. A missing "to" is
          // null and fails the array test.
          const auto& to = c.value("to", nlohmann::json());
          if (drag.dragMacro < 1 || drag.dragPoint < 0 || !to.is_array() || to.size() != 2)
            throw ScriptError("a drag names a macro from 1, a point and where to: {\"drag\": 1, \"point\": 2, \"to\": [x, y]}");
          drag.toX = to[0].get<double>();
          drag.toY = to[1].get<double>();
          s.commands.push_back(drag);
        } else if (c.is_object()) {
          // A missing "edit" reads as 0 and is refused like any number below 1.
          const int n = c.value("edit", 0);
          if (n < 1) throw ScriptError("an edit names a macro by its number from 1: {\"edit\": 1}");
          s.commands.push_back({0, n});
        } else {
          s.commands.push_back({c.get<int>(), 0});
        }
      }
    }
    // Only plain commands need a library: [{"edit": 1}] passes without one, [5] does not.
    if (std::ranges::any_of(s.commands, [](const ScriptCommand& c) { return c.editMacro == 0 && c.dragMacro == 0; }) &&
        s.library.empty())
      throw ScriptError("commands need a \"library\"");
    if (j.contains("input")) {
      s.input = j.at("input");
      if (!s.input.is_array()) throw ScriptError("\"input\" must be an array of steps");
    }
    s.save = j.value("save", "");
    if (j.contains("render")) {
      // A single string is accepted as a list of one.
      const auto& r = j.at("render");
      if (r.is_string()) {
        s.render.push_back(r.get<std::string>());
      } else {
        for (const auto& e : r) s.render.push_back(e.get<std::string>());
      }
    }
    s.settings = j.value("settings", nlohmann::json::object());
    s.settingsFolder = j.value("settingsFolder", "");
    s.program = j.value("program", "");
    if (j.contains("arguments")) {
      const auto& a = j.at("arguments");
      if (a.is_string()) s.arguments.push_back(a.get<std::string>());
      else
        for (const auto& e : a) s.arguments.push_back(e.get<std::string>());
    }
    // Even an empty "document" object asks for a sheet, so it conflicts with "program" too.
    if (!s.program.empty() && (!s.library.empty() || s.document.kind != DocumentRequest::kNone))
      throw ScriptError("a script runs either a \"program\" or a library in a document");
  } catch (const nlohmann::json::exception& e) {
    // Also reached when at() finds a required key missing.
    throw ScriptError(std::string("the script has a field of the wrong kind: ") + e.what());
  }
  return s;
}

}  // namespace host
