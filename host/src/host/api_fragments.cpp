#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostapi/draw.h"
#include "hostapi/fragments.h"
#include "host/persist/document_json.h"
#include "host/persist/json_text.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace dt {

namespace {

// A point of a library fragment's JSON: [x, y] of finite numbers.
std::optional<host::Pt> FragmentPoint(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
  const double x = j[0].get<double>(), y = j[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return host::Pt{x, y};
}

// Whether an object's numbers are expressions of the fragment's variables.
bool FragmentParametric(const nlohmann::json& o) {
  for (const char* key : {"a", "b", "c"}) {
    if (o.contains(key) && o[key].is_array())
      for (const auto& v : o[key])
        if (v.is_string()) return true;
  }
  return o.contains("r") && o["r"].is_string();
}

// The objects of fragment `name` of a fragment library (our JSON: {"fragments": {name: {"objects":
// [{"kind": "segment", "a", "b"} | {"kind": "circle", "c", "r"}, with "style"]}}}); nullopt when the
// file, the fragment or one of its objects is not readable.
std::optional<host::Document> LibraryFragment(const std::string& library, const std::string& name) {
  // Named the Windows way: any case, either separator.
  const std::string resolved = platform::ResolvePath(library);
  std::ifstream in(std::filesystem::path(resolved.empty() ? library : resolved), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json j;
  try {
    // The host's reader: nesting bounded, numbers JSON cannot hold refused.
    j = host::persist::ParseJsonText(text);
  } catch (const host::persist::JsonTextError&) {
    return std::nullopt;
  }
  if (!j.is_object() || !j.contains("fragments") || !j["fragments"].is_object()) return std::nullopt;
  const auto& fragments = j["fragments"];
  if (!fragments.contains(name) || !fragments[name].is_object() || !fragments[name].contains("objects") ||
      !fragments[name]["objects"].is_array())
    return std::nullopt;
  host::Document doc;
  for (const auto& o : fragments[name]["objects"]) {
    if (!o.is_object() || !o.contains("kind") || !o["kind"].is_string()) return std::nullopt;
    host::Object object;
    object.style = o.contains("style") && o["style"].is_number_integer() ? o["style"].get<int>() : 1;
    const std::string kind = o["kind"].get<std::string>();
    // Marks, arcs, fills and sizes given by the fragment's variables are drawn through a loaded
    // fragment (hostapi/fragment_instances.h); a plain insertion leaves them out.
    if (kind == "point" || kind == "arc" || kind == "fill" || FragmentParametric(o)) continue;
    if (kind == "segment") {
      const auto a = FragmentPoint(o.value("a", nlohmann::json())), b = FragmentPoint(o.value("b", nlohmann::json()));
      if (!a || !b) return std::nullopt;
      object.data = host::SegmentData{*a, *b};
    } else if (kind == "circle") {
      const auto c = FragmentPoint(o.value("c", nlohmann::json()));
      if (!c || !o.contains("r") || !o["r"].is_number() || !(o["r"].get<double>() > 0)) return std::nullopt;
      object.data = host::CircleData{*c, o["r"].get<double>()};
    } else {
      return std::nullopt;
    }
    doc.objects.Append(std::move(object));
  }
  return doc;
}

// "library|name" names a fragment of a library; any other path a fragment document. No file name holds
// a "|", so the library ends at the first one: a name may be a path of its library's tree ("a|b|c").
std::optional<host::Document> FragmentOf(const std::string& path) {
  const std::size_t bar = path.find('|');
  if (bar != std::string::npos) return LibraryFragment(path.substr(0, bar), path.substr(bar + 1));
  std::string error;
  return host::LoadDocumentFile(std::filesystem::path(path), &error);
}

struct FragmentDef {
  std::string path, remark;
  int kind = 0;
};
// Handles of their own range, apart from the documents' objects.
constexpr reference kFirstDefinition = 0x7F000001;
std::vector<FragmentDef>& Definitions() {
  static std::vector<FragmentDef> definitions;
  return definitions;
}

}  // namespace

reference FragmentDefinition(const std::string& path, const std::string& remark, int kind) {
  std::vector<FragmentDef>& defs = Definitions();
  for (std::size_t i = 0; i < defs.size(); ++i)
    if (defs[i].path == path) return kFirstDefinition + static_cast<reference>(i);
  if (!FragmentOf(path)) return 0;
  defs.push_back({path, remark, kind});
  return kFirstDefinition + static_cast<reference>(defs.size() - 1);
}

bool InsertFragmentDefinition(reference definition, double x, double y, double scale, double angle) {
  const std::vector<FragmentDef>& defs = Definitions();
  if (definition < kFirstDefinition || definition - kFirstDefinition >= static_cast<reference>(defs.size()))
    return false;
  return InsertFragment(defs[static_cast<std::size_t>(definition - kFirstDefinition)].path, x, y, scale, angle);
}

bool ExistFragmentInLibrary(const std::string& path) {
  return path.find('|') != std::string::npos && FragmentOf(path).has_value();
}

bool InsertFragment(const std::string& path, double x, double y, double scale, double angle) {
  const auto doc = FragmentOf(path);
  if (!doc || !(scale > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle)) return false;
  const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  auto place = [&](host::Pt p) { return host::Pt{x + scale * (c * p.x - s * p.y), y + scale * (s * p.x + c * p.y)}; };
  for (const host::Object& o : doc->objects) {
    if (o.owner) continue;  // parts of a macro stand for it; macros are not carried over
    if (const auto* seg = std::get_if<host::SegmentData>(&o.data)) {
      const host::Pt p = place(seg->a), q = place(seg->b);
      LineSeg(p.x, p.y, q.x, q.y, o.style);
    } else if (const auto* arc = std::get_if<host::ArcData>(&o.data)) {
      const host::Pt p = place(arc->c);
      ArcByAngle(p.x, p.y, arc->r * scale, arc->a1 + angle, arc->a2 + angle, arc->dir, o.style);
    } else if (const auto* circle = std::get_if<host::CircleData>(&o.data)) {
      const host::Pt p = place(circle->c);
      Circle(p.x, p.y, circle->r * scale, o.style);
    }
  }
  return true;
}

}  // namespace dt
