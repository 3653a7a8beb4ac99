#pragma once

// Saved drawings as the tests of the running program compare them.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace vediruvavor::testing {

inline nlohmann::json ReadDrawing(const std::filesystem::path& path) {
  std::ifstream in(path);
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// A value as a comparison sees it: numbers to 0.01 mm, references (to objects, groups and the view,
// which number on in the session) left out.
inline nlohmann::json Rounded(const nlohmann::json& v) {
  if (v.is_number_float()) return std::round(v.get<double>() * 100) / 100 + 0.0;
  if (v.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const nlohmann::json& x : v) out.push_back(Rounded(x));
    return out;
  }
  if (v.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, x] : v.items())
      if (k != "ref" && k != "owner" && k != "objects" && k != "group" && k != "groups" && k != "view")
        out[k] = Rounded(x);
    return out;
  }
  return v;
}

// Every object of the drawing as text, counted, under the name of its view.
inline std::map<std::string, std::map<std::string, int>> ObjectsByView(const nlohmann::json& d) {
  std::map<long, std::string> names;
  for (const nlohmann::json& v : d["views"]) names[v["ref"].get<long>()] = v["name"].get<std::string>();
  std::map<std::string, std::map<std::string, int>> out;
  for (const nlohmann::json& o : d["objects"]) ++out[names[o.value("view", 0L)]][Rounded(o).dump()];
  return out;
}

}  // namespace vediruvavor::testing
