// Fragments of a library loaded by reference, inserted as separate objects with their marks and
// drawn again from their variables.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/api_model.h"
#include "hostapi/draw.h"
#include "hostapi/fragment_instances.h"
#include "hostapi/layers.h"
#include "hostapi/object_layer.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "host/persist/json_text.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace dt {

namespace {

using FragmentHandle = host::Ref<struct LoadedFragmentKind>;

struct FragmentVariableValue {
  std::string name;
  double value = 0;
};

struct FragmentLayer {
  int number = 0;
  std::string name;
  int state = 0;
};

// Keeps a fragment's objects as raw JSON instead of parsed shapes, because a coordinate may be an
// expression such as "L/2" that has a value only once an insertion's variables are known.
// DrawFragment evaluates it again on each drawing.
struct LoadedFragment {
  nlohmann::json objects;  // the fragment's "objects"
  std::vector<FragmentLayer> layers;
  std::vector<FragmentVariableValue> variables;
  std::optional<double> nominalLength;
};

// One placed copy of a loaded fragment. It owns its own variable values and the handles of what
// was drawn, so ApplyFragmentVariables can delete exactly those objects and draw them again at the
// same placement.
struct FragmentInsertion {
  reference fragment = 0;
  FragmentPlacement placement{};
  std::vector<FragmentVariableValue> variables;
  std::vector<reference> objects;
};

// Both registries are function-local statics, created on first use and shared by all documents.
// Their keys come from the same reference source, but a fragment handle is looked up only here and
// an insertion handle only in FragmentInsertions.
std::map<reference, LoadedFragment>& LoadedFragments() {
  static std::map<reference, LoadedFragment> loaded;
  return loaded;
}
std::map<reference, FragmentInsertion>& FragmentInsertions() {
  static std::map<reference, FragmentInsertion> insertions;
  return insertions;
}

// A small expression over the variables: numbers, names, + - * / and brackets. Nothing on error.
class FragmentExpression {
 public:
  // Only references to the text and the variables are kept, so both must outlive the call to
  // Value. FragmentNumber meets this by calling Value on the temporary in the same full
  // expression.
  FragmentExpression(const std::string& text, const std::vector<FragmentVariableValue>& vars) : s_(text), vars_(vars) {}
  // The whole text must be used up: "2 3" yields nothing, because Sum stops after the 2 and leaves
  // at_ short of the end. Overflow to infinity is refused as well. at_ is not rewound, so an
  // instance evaluates once.
  std::optional<double> Value() {
    const auto v = Sum();
    Blanks();
    if (!v || at_ != s_.size() || !std::isfinite(*v)) return std::nullopt;
    return v;
  }

 private:
  void Blanks() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  bool Take(char c) {
    Blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Sum, Product and Factor form a recursive descent, one level per precedence. For "2+3*4" Sum
  // reads 2, then asks Product for the right side, which returns 12, giving 14. The loops group to
  // the left, so "10-4-3" is 3.
  std::optional<double> Sum() {
    auto v = Product();
    while (v) {
      if (Take('+')) {
        const auto r = Product();
        if (!r) return std::nullopt;
        *v += *r;
      } else if (Take('-')) {
        const auto r = Product();
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<double> Product() {
    auto v = Factor();
    while (v) {
      if (Take('*')) {
        const auto r = Factor();
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (Take('/')) {
        const auto r = Factor();
        // A zero divisor makes the whole expression invalid, so an object sized by "10/n" is left
        // out while n is 0.
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<double> Factor() {
    // Signs and brackets are what recurse here, so the limit keeps a long run of "-" or "(" from
    // exhausting the stack. Leave lowers the count on each later return, so depth_ measures
    // nesting and not the number of factors read.
    if (++depth_ > 64) return std::nullopt;  // nesting bounded
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } const leave{depth_};
    // The sign binds to the next factor only: "-2*3" becomes (-2)*3, and "--2" is 2.
    if (Take('-')) {
      const auto v = Factor();
      return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (Take('(')) {
      const auto v = Sum();
      if (!v || !Take(')')) return std::nullopt;
      return v;
    }
    Blanks();
    const std::size_t from = at_;
    if (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.')) {
      while (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.')) ++at_;
      try {
        return std::stod(s_.substr(from, at_ - from));
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
    while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
    if (at_ == from) return std::nullopt;
    const std::string name = s_.substr(from, at_ - from);
    // Names match exactly, including case, and the first variable of that name wins. An unknown
    // name fails the expression instead of counting as 0.
    for (const auto& v : vars_)
      if (v.name == name) return v.value;
    return std::nullopt;
  }

  const std::string& s_;
  const std::vector<FragmentVariableValue>& vars_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

// Accepts a plain number or an expression string. Anything else, including the null that
// DrawFragment passes for a missing key, gives nothing, and the caller then skips the object.
std::optional<double> FragmentNumber(const nlohmann::json& j, const std::vector<FragmentVariableValue>& vars) {
  if (j.is_number()) {
    const double v = j.get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
  }
  if (j.is_string()) return FragmentExpression(j.get<std::string>(), vars).Value();
  return std::nullopt;
}

std::optional<MathPoint> FragmentPointOf(const nlohmann::json& j, const std::vector<FragmentVariableValue>& vars) {
  if (!j.is_array() || j.size() != 2) return std::nullopt;
  const auto x = FragmentNumber(j[0], vars), y = FragmentNumber(j[1], vars);
  if (!x || !y) return std::nullopt;
  return MathPoint{*x, *y};
}

// The 279-byte point row from a point's "feature".
std::string FragmentPointRow(const nlohmann::json& f) {
  // The row starts as zeros, so a short name is padded and its terminator needs no separate write.
  // The fields are copied bytewise because the layout is packed: the last integer begins at the
  // odd offset 275.
  std::string row(kFragmentPointRowSize, '\0');
  const auto put32 = [&](std::size_t at, std::int32_t v) { std::memcpy(row.data() + at, &v, 4); };
  const auto putReal = [&](std::size_t at, const char* key) {
    const float v = f.contains(key) && f[key].is_number() ? f[key].get<float>() : 0.0f;
    std::memcpy(row.data() + at, &v, 4);
  };
  put32(0, f.contains("kind") && f["kind"].is_number_integer() ? f["kind"].get<std::int32_t>() : 0);
  put32(4, f.contains("order") && f["order"].is_number_integer() ? f["order"].get<std::int32_t>() : 0);
  putReal(8, "height");
  putReal(12, "direction");
  putReal(16, "third");
  if (f.contains("name") && f["name"].is_string()) {
    const std::string name = platform::ToCp1251(f["name"].get<std::string>());
    // The name area runs from 20 to 274. Capping the copy at 254 bytes leaves byte 274 zero, so a
    // longer name is cut but still terminated before the flag.
    std::memcpy(row.data() + 20, name.data(), std::min<std::size_t>(name.size(), 254));
  }
  put32(275, f.contains("flag") && f["flag"].is_number_integer() ? f["flag"].get<std::int32_t>() : 1);
  return row;
}

// Attaches raw bytes to an object under a key in the active document. Without an active document,
// or with a zero owner, it does nothing and reports nothing.
void FragmentAttribute(reference owner, std::int64_t key, std::string raw) {
  host::Document* doc = api::Docs().Active();
  if (!doc || owner == 0) return;
  host::Attribute a;
  a.ref = api::Model().refs.New<host::AttributeRef>();
  a.key = key;
  a.owner = api::ObjectRef(owner);
  a.raw = std::move(raw);
  api::Docs().AddAttribute(*doc, std::move(a));
}

// Draws the fragment's objects at the placement; the objects made (an unreadable object is left out).
std::vector<reference> DrawFragment(const LoadedFragment& f, const FragmentInsertion& at) {
  // The insertion's values are used here, not the defaults in the fragment, so two insertions of
  // one fragment can differ in size.
  const auto& vars = at.variables;
  // The placement angle is in degrees. Radians serve only the sine and cosine; the arc branch adds
  // the angle in degrees directly to the arc's own angles.
  const double a = at.placement.angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  const double k = at.placement.scale;
  // Rotates about the fragment's origin, scales, then shifts. With x 10, y 0, scale 2 and angle
  // 90, the point (3, 0) lands on (10, 6).
  const auto place = [&](MathPoint p) {
    return MathPoint{at.placement.x + k * (c * p.x - s * p.y), at.placement.y + k * (s * p.x + c * p.y)};
  };
  std::vector<reference> made;
  // The fragment's layers come along; a layer the document has keeps its own name and state.
  const std::vector<int> present = LayerNumbers();
  for (const FragmentLayer& layer : f.layers)
    if (std::find(present.begin(), present.end(), layer.number) == present.end())
      CreateLayer(layer.number, layer.name, layer.state);
  for (const auto& o : f.objects) {
    if (!o.is_object() || !o.contains("kind") || !o["kind"].is_string()) continue;
    const std::string kind = o["kind"].get<std::string>();
    const int style = o.contains("style") && o["style"].is_number_integer() ? o["style"].get<int>() : 1;
    reference r = 0;
    if (kind == "segment") {
      const auto p = FragmentPointOf(o.value("a", nlohmann::json()), vars), q = FragmentPointOf(o.value("b", nlohmann::json()), vars);
      if (!p || !q) continue;
      const MathPoint pp = place(*p), qq = place(*q);
      r = LineSeg(pp.x, pp.y, qq.x, qq.y, style);
    } else if (kind == "circle" || kind == "arc") {
      const auto p = FragmentPointOf(o.value("c", nlohmann::json()), vars);
      const auto radius = FragmentNumber(o.value("r", nlohmann::json()), vars);
      // An expression can turn a radius zero or negative for some variable values; the object is
      // then left out of this drawing but can return after the next change.
      if (!p || !radius || !(*radius > 0)) continue;
      const MathPoint pp = place(*p);
      if (kind == "circle") {
        r = Circle(pp.x, pp.y, *radius * k, style);
      } else {
        const auto a1 = FragmentNumber(o.value("a1", nlohmann::json()), vars);
        const auto a2 = FragmentNumber(o.value("a2", nlohmann::json()), vars);
        if (!a1 || !a2) continue;
        const int dir = o.contains("dir") && o["dir"].is_number_integer() ? o["dir"].get<int>() : 1;
        // Rotation shifts both end angles equally and the scale is positive, so the sweep and its
        // direction stay as the fragment gives them.
        r = ArcByAngle(pp.x, pp.y, *radius * k, *a1 + at.placement.angle, *a2 + at.placement.angle, dir, style);
      }
    } else if (kind == "point") {
      const auto p = FragmentPointOf(o.value("p", nlohmann::json()), vars);
      if (!p) continue;
      const MathPoint pp = place(*p);
      r = Point(pp.x, pp.y, style);
      if (r && o.contains("feature") && o["feature"].is_object())
        FragmentAttribute(r, kFragmentPointRowKey, FragmentPointRow(o["feature"]));
    } else if (kind == "fill") {
      // A solid fill bounded by the polygon through its points.
      const int colour = o.contains("colour") && o["colour"].is_number_integer() ? o["colour"].get<int>() : 0;
      std::vector<MathPoint> corners;
      if (o.contains("points") && o["points"].is_array())
        for (const auto& p : o["points"])
          if (const auto q = FragmentPointOf(p, vars)) corners.push_back(place(*q));
      // Every check comes before ColourFill, since a successful call must be matched by EndObj
      // below. Unreadable corners have been dropped by now, so a polygon needs three readable ones
      // to be drawn.
      if (corners.size() < 3 || colour < 0 || !ColourFill(colour)) continue;
      for (std::size_t i = 0; i < corners.size(); ++i) {
        const MathPoint& a = corners[i];
        // The modulo closes the outline: with three corners the edges are 0-1, 1-2 and 2-0.
        const MathPoint& b = corners[(i + 1) % corners.size()];
        LineSeg(a.x, a.y, b.x, b.y, style);
      }
      r = EndObj();
    }
    // An unknown kind or a failed draw call leaves r at 0; such an object gets no layer and is not
    // recorded in the insertion.
    if (r && o.contains("layer") && o["layer"].is_number_integer()) SetObjectLayer(r, o["layer"].get<int>());
    if (r) made.push_back(r);
  }
  // The nominal length is stored once per drawing, as the bytes of a double on the first object
  // made. A redraw replaces that object, so it has to be written again each time.
  if (f.nominalLength && !made.empty()) {
    std::string raw(sizeof(double), '\0');
    std::memcpy(raw.data(), &*f.nominalLength, sizeof(double));
    FragmentAttribute(made.front(), kFragmentNominalLengthKey, std::move(raw));
  }
  return made;
}

}  // namespace

// Reads "file|fragment" and registers the fragment only after all of it has been checked, so a
// failure returns 0 and leaves no entry behind. Nothing is drawn yet.
reference LoadFragment(const std::string& path, const std::string& /*name*/, int /*flags*/) {
  const std::size_t bar = path.rfind('|');
  if (bar == std::string::npos) return 0;
  // Libraries name their files as Windows paths: the reader resolves them.
  std::string text;
  if (!platform::ReadFile(path.substr(0, bar), text)) return 0;
  nlohmann::json j;
  try {
    j = host::persist::ParseJsonText(text);
  } catch (const host::persist::JsonTextError&) {
    return 0;
  }
  const std::string fragmentName = path.substr(bar + 1);
  if (!j.is_object() || !j.contains("fragments") || !j["fragments"].is_object() ||
      !j["fragments"].contains(fragmentName))
    return 0;
  const auto& f = j["fragments"][fragmentName];
  if (!f.is_object() || !f.contains("objects") || !f["objects"].is_array()) return 0;
  LoadedFragment loaded;
  loaded.objects = f["objects"];
  if (f.contains("variables") && f["variables"].is_array()) {
    for (const auto& v : f["variables"]) {
      // A malformed variable rejects the whole fragment, as does a malformed layer below. Objects
      // are only checked one by one when drawn, where a bad one is skipped.
      if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || !v.contains("value") ||
          !v["value"].is_number())
        return 0;
      loaded.variables.push_back({v["name"].get<std::string>(), v["value"].get<double>()});
    }
  }
  if (f.contains("layers") && f["layers"].is_array()) {
    for (const auto& l : f["layers"]) {
      if (!l.is_object() || !l.contains("number") || !l["number"].is_number_integer() || l["number"].get<int>() < 0)
        return 0;
      loaded.layers.push_back({l["number"].get<int>(), l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "",
                               l.contains("state") && l["state"].is_number_integer() ? l["state"].get<int>() : 0});
    }
  }
  if (f.contains("nominalLength") && f["nominalLength"].is_number()) loaded.nominalLength = f["nominalLength"].get<double>();
  const reference handle = api::Model().refs.New<FragmentHandle>().value();
  LoadedFragments()[handle] = std::move(loaded);
  return handle;
}

// Each insertion gets a handle of its own, and it is valid even if no object could be drawn:
// changed variables may make the objects drawable later.
reference InsertLoadedFragment(reference fragment, int /*flags*/, const FragmentPlacement& placement) {
  const auto found = LoadedFragments().find(fragment);
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (found == LoadedFragments().end() || !api::Docs().Active() || !(placement.scale > 0) ||
      !std::isfinite(placement.x) || !std::isfinite(placement.y) || !std::isfinite(placement.angle))
    return 0;
  FragmentInsertion insertion;
  insertion.fragment = fragment;
  insertion.placement = placement;
  // The defaults must be copied before DrawFragment runs, because it resolves names against the
  // insertion. Later changes then touch this copy alone.
  insertion.variables = found->second.variables;
  insertion.objects = DrawFragment(found->second, insertion);
  const reference handle = api::Model().refs.New<FragmentHandle>().value();
  FragmentInsertions()[handle] = std::move(insertion);
  return handle;
}

// Returns -1 for an unknown insertion, which keeps it apart from 0, an insertion without
// variables.
int FragmentVariableCount(reference insertion) {
  const auto found = FragmentInsertions().find(insertion);
  return found == FragmentInsertions().end() ? -1 : static_cast<int>(found->second.variables.size());
}

bool GetFragmentVariable(reference insertion, int index, FragmentVariable& record) {
  const auto found = FragmentInsertions().find(insertion);
  if (found == FragmentInsertions().end() || index < 0 || index >= static_cast<int>(found->second.variables.size()))
    return false;
  // Clearing the record first and copying at most one byte less than the field keeps the name
  // terminated. When the lookup fails, the caller's record is left as it was.
  std::memset(&record, 0, sizeof record);
  const std::string name = platform::ToCp1251(found->second.variables[static_cast<std::size_t>(index)].name);
  std::memcpy(record.name, name.data(), std::min<std::size_t>(name.size(), sizeof record.name - 1));
  record.value = found->second.variables[static_cast<std::size_t>(index)].value;
  return true;
}

// Only stores the value; the drawing changes at the next ApplyFragmentVariables, so several
// variables can be set for a single redraw.
bool SetFragmentVariable(reference insertion, int index, const FragmentVariable& record) {
  const auto found = FragmentInsertions().find(insertion);
  if (found == FragmentInsertions().end() || index < 0 || index >= static_cast<int>(found->second.variables.size()) ||
      !std::isfinite(record.value))
    return false;
  found->second.variables[static_cast<std::size_t>(index)].value = record.value;  // the name stays the fragment's
  return true;
}

bool ApplyFragmentVariables(reference insertion) {
  const auto found = FragmentInsertions().find(insertion);
  if (found == FragmentInsertions().end()) return false;
  const auto fragment = LoadedFragments().find(found->second.fragment);
  // Both checks precede the deletion, so a refused call leaves the existing drawing in place.
  if (fragment == LoadedFragments().end() || !api::Docs().Active()) return false;
  for (const reference o : found->second.objects)
    if (ExistObj(o)) DeleteObj(o);
  // The objects are new ones with new handles, so handles a caller kept from the previous drawing
  // no longer apply.
  found->second.objects = DrawFragment(fragment->second, found->second);
  return true;
}

bool FragmentBounds(reference insertion, double& left, double& bottom, double& right, double& top) {
  const auto found = FragmentInsertions().find(insertion);
  if (found == FragmentInsertions().end()) return false;
  bool any = false;
  for (const reference o : found->second.objects) {
    if (ObjectType(o) == POINT_OBJ) continue;  // marks are no part of the drawing's size
    double x0, y0, x1, y1;
    if (!GetObjGabaritRect(o, x0, y0, x1, y1)) continue;
    // The first rectangle seeds the result, so the origin does not creep in: (5,5)-(8,9) and
    // (2,6)-(6,7) give (2,5)-(8,9). If nothing can be measured, the outputs stay untouched and the
    // result is false.
    if (!any) {
      left = x0, bottom = y0, right = x1, top = y1;
      any = true;
    } else {
      left = std::min(left, x0), bottom = std::min(bottom, y0), right = std::max(right, x1), top = std::max(top, y1);
    }
  }
  return any;
}

// Drops the fragment and the records of its insertions, so their handles stop working. The objects
// already drawn stay in the document.
bool EndFragment(reference fragment) {
  if (LoadedFragments().erase(fragment) == 0) return false;
  for (auto it = FragmentInsertions().begin(); it != FragmentInsertions().end();)
    it = it->second.fragment == fragment ? FragmentInsertions().erase(it) : std::next(it);
  return true;
}

}  // namespace dt
