/*
 * Turns a drawing object into JSON and reads it back. ObjectToJson writes the common fields and
 * lets std::visit choose the PayloadWriter overload for "data"; "kind" holds the name at the
 * payload's variant index. ObjectFromJson goes the other way: NameIndex turns the name back into
 * that index, and PayloadFromJson uses it to choose what to build. The two halves share no table
 * of members, so a member added to a writer has to be added to its reader under the same key.
 */
#include "persist/object_json.h"

#include <array>
#include <string_view>

#include "persist/hex_text.h"

namespace host::persist {
namespace {

using nlohmann::json;

// Kind names in the order of the Payload alternatives.
constexpr std::array<const char*, std::variant_size_v<Payload>> kKindNames = {
    "segment", "circle", "arc",       "ellipse", "curve", "point", "auxline",
    "text",    "hatch",  "dimension", "leader",  "sign",  "macro", "specification", "ellipseArc",
    "levelMark"};
// One number ties three places together: the alternative's position in Payload, the name's
// position in kKindNames and the case label in PayloadFromJson. A macro, for example, is
// alternative 12, is written as "macro" and comes back as 12. These checks stop the build if one
// of the listed alternatives moves. A name left out at the end would still compile, as a null last
// entry.
static_assert(std::is_same_v<std::variant_alternative_t<0, Payload>, SegmentData>);
static_assert(std::is_same_v<std::variant_alternative_t<12, Payload>, MacroData>);
static_assert(std::is_same_v<std::variant_alternative_t<13, Payload>, SpcObjectData>);
static_assert(std::is_same_v<std::variant_alternative_t<14, Payload>, EllipseArcData>);
static_assert(std::is_same_v<std::variant_alternative_t<15, Payload>, LevelMarkData>);

// Indexed by the number of the DimKind in both directions, so the order has to be the enum's.
constexpr std::array<const char*, 5> kDimKindNames = {"linear", "angular", "radial", "diametral", "arc"};
// The order is that of the cases in PieceFromJson; PieceToJson spells the names out itself, so a
// renamed piece changes in both places.
constexpr std::array<const char*, 3> kPieceNames = {"segment", "arc", "circle"};

json Num(double v) { return WriteNumber(v); }
json P(Pt p) { return WritePoint(p); }

// Starting from json::array() makes an empty vector come out as [], where a json left at its
// default would be null.
template <typename T, typename F>
json Array(const std::vector<T>& items, F&& write) {
  json out = json::array();
  for (const auto& i : items) out.push_back(write(i));
  return out;
}

// T cannot be deduced from the reader, so callers name it. Items keep the order they have in the
// text, and an empty array gives an empty vector.
template <typename T, typename F>
std::vector<T> ReadArray(const Reader& r, F&& read) {
  std::vector<T> out;
  const std::size_t n = r.ArraySize();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(read(r.At(i)));
  return out;
}

// The match is exact, case included. The index depends on the table: "arc" is 2 among the object
// kinds, 1 among the boundary pieces and 4 among the dimension kinds. Nothing is returned after
// Fail, so this relies on Fail never coming back.
template <std::size_t N>
int NameIndex(const Reader& r, const std::array<const char*, N>& names, const char* what) {
  const std::string name = r.Text();
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  r.Fail("unknown " + std::string(what) + " \"" + name + "\"");
}

// The JSON library takes a braced list as an object when each entry is a pair that begins with a
// string; an entry of another shape would turn the whole list into an array.
json ItemToJson(const Item& i) { return {{"text", i.text}, {"symbol", i.symbol}, {"height", Num(i.height)}}; }
// The values fill the struct by position, here and in the other braced readers. Their order must
// be that of the struct's fields, and two numbers swapped would still compile.
Item ItemFromJson(const Reader& r) { return {r["text"].Text(), r["symbol"].Int(), r["height"].Number()}; }

json ItemsToJson(const std::vector<Item>& items) { return Array(items, ItemToJson); }
std::vector<Item> ItemsFromJson(const Reader& r) { return ReadArray<Item>(r, ItemFromJson); }

json ArcToJson(const ArcData& a) {
  return {{"c", P(a.c)}, {"r", Num(a.r)}, {"a1", Num(a.a1)}, {"a2", Num(a.a2)}, {"dir", a.dir}};
}
ArcData ArcFromJson(const Reader& r) {
  // The direction is taken as it stands, unlike that of an ellipse arc, which PayloadFromJson
  // brings to 1 or -1.
  return {r["c"].Point(), r["r"].Number(), r["a1"].Number(), r["a2"].Number(), r["dir"].Int()};
}
json SegmentToJson(const SegmentData& s) { return {{"a", P(s.a)}, {"b", P(s.b)}}; }
SegmentData SegmentFromJson(const Reader& r) { return {r["a"].Point(), r["b"].Point()}; }
json CircleToJson(const CircleData& c) { return {{"c", P(c.c)}, {"r", Num(c.r)}}; }
CircleData CircleFromJson(const Reader& r) { return {r["c"].Point(), r["r"].Number()}; }

// Only the piece's own geometry is kept: the other members of a piece carry nothing.
json PieceToJson(const BoundaryPiece& p) {
  // A segment leaves the switch for the return below it, which also gives the function a result
  // for a kind that has no case.
  switch (p.kind) {
    case BoundaryPiece::kArc:
      return {{"kind", "arc"}, {"arc", ArcToJson(p.arc)}};
    case BoundaryPiece::kCircle:
      return {{"kind", "circle"}, {"circle", CircleToJson(p.circle)}};
    case BoundaryPiece::kSegment:
      break;
  }
  return {{"kind", "segment"}, {"segment", SegmentToJson(p.segment)}};
}
// Only the geometry that "kind" names is looked up and filled; the other members keep what a new
// BoundaryPiece has. NameIndex yields 0, 1 or 2 here, so the default case is the circle.
BoundaryPiece PieceFromJson(const Reader& r) {
  BoundaryPiece p;
  switch (NameIndex(r["kind"], kPieceNames, "boundary piece")) {
    case 0:
      p.kind = BoundaryPiece::kSegment;
      p.segment = SegmentFromJson(r["segment"]);
      break;
    case 1:
      p.kind = BoundaryPiece::kArc;
      p.arc = ArcFromJson(r["arc"]);
      break;
    default:
      p.kind = BoundaryPiece::kCircle;
      p.circle = CircleFromJson(r["circle"]);
      break;
  }
  return p;
}

// std::visit needs an overload that accepts each alternative, so a new payload type without one
// normally fails to compile. The reading side has no such check: there an index without a case of
// its own is read as a macro.
struct PayloadWriter {
  json operator()(const SegmentData& s) const { return SegmentToJson(s); }
  json operator()(const CircleData& c) const { return CircleToJson(c); }
  json operator()(const ArcData& a) const { return ArcToJson(a); }
  json operator()(const EllipseData& e) const {
    return {{"c", P(e.c)}, {"a", Num(e.a)}, {"b", Num(e.b)}, {"angle", Num(e.angle)}};
  }
  json operator()(const EllipseArcData& e) const {
    return {{"c", P(e.c)},       {"a", Num(e.a)},   {"b", Num(e.b)},  {"angle", Num(e.angle)},
            {"a1", Num(e.a1)},   {"a2", Num(e.a2)}, {"dir", e.dir}};
  }
  json operator()(const CurveData& c) const {
    return {{"points", Array(c.points, P)}, {"closed", c.closed}, {"smooth", c.smooth}};
  }
  json operator()(const PointData& p) const { return {{"p", P(p.p)}}; }
  json operator()(const AuxLineData& a) const { return {{"p", P(a.p)}, {"angle", Num(a.angle)}}; }
  json operator()(const TextData& t) const {
    return {{"p", P(t.p)},
            {"angle", Num(t.angle)},
            {"height", Num(t.height)},
            {"widthFactor", Num(t.widthFactor)},
            {"lines", LinesToJson(t.lines)},
            {"boxWidth", Num(t.boxWidth)},
            {"boxHeight", Num(t.boxHeight)}};
  }
  json operator()(const HatchData& h) const {
    return {{"style", h.style},         {"angle", Num(h.angle)}, {"step", Num(h.step)},
            {"width", Num(h.width)},    {"origin", P(h.origin)}, {"boundary", Array(h.boundary, PieceToJson)}};
  }
  json operator()(const DimensionData& d) const {
    // at() checks the range, so a kind outside the five names throws std::out_of_range instead of
    // reading past the table.
    return {{"kind", kDimKindNames.at(static_cast<std::size_t>(d.kind))},
            {"p1", P(d.p1)},
            {"p2", P(d.p2)},
            {"centre", P(d.centre)},
            {"orientation", d.orientation},
            {"dx", Num(d.dx)},
            {"dy", Num(d.dy)},
            {"radius", Num(d.radius)},
            {"angle", Num(d.angle)},
            {"ang1", Num(d.ang1)},
            {"ang2", Num(d.ang2)},
            {"direction", d.direction},
            {"value", Num(d.value)},
            {"arrows",
             {{"first", d.arrows.first},
              {"second", d.arrows.second},
              {"outside", d.arrows.outside},
              {"textPlacement", d.arrows.textPlacement}}},
            {"text",
             {{"userText", d.text.userText},
              {"diameterSign", d.text.diameterSign},
              {"items", ItemsToJson(d.text.items)},
              {"suffix", ItemsToJson(d.text.suffix)},
              {"below", ItemsToJson(d.text.below)}}},
            {"textHeight", Num(d.textHeight)}};
  }
  json operator()(const LeaderData& l) const {
    return {{"origin", P(l.origin)},
            {"points", Array(l.points, P)},
            {"arrowType", l.arrowType},
            {"shelfDirection", l.shelfDirection},
            {"onShelf", LinesToJson(l.onShelf)},
            {"underShelf", LinesToJson(l.underShelf)}};
  }
  json operator()(const SignData& s) const {
    return {{"p", P(s.p)}, {"angle", Num(s.angle)}, {"kind", s.kind}, {"text", s.text}};
  }
  json operator()(const LevelMarkData& m) const {
    return {{"point", P(m.point)}, {"shelfEnd", P(m.shelfEnd)}, {"text", m.text}};
  }
  json operator()(const MacroData& m) const {
    // The parameter bytes go out as hex text, since a JSON string holds text and not arbitrary
    // bytes; BytesOfHex turns them back on reading.
    json j = {{"params", HexOf(m.params)}, {"library", m.library},         {"title", m.title},
              {"command", m.command},    {"placement", P(m.placement)}, {"angle", Num(m.angle)}};
    // Flags of zero are left out, and the reader takes a missing "flags" as 0, so both forms give
    // the same macro.
    if (m.paramFlags != 0) j["flags"] = m.paramFlags;
    return j;
  }
  json operator()(const SpcObjectData& d) const {
    // References are written as bare integers in list order. Neither this nor the reader looks up
    // whether such an object exists.
    const auto refs = [](const std::vector<ObjectRef>& list) {
      return Array(list, [](ObjectRef r) { return json(r.value()); });
    };
    const auto column = [](const SpcColumn& c) {
      return json{{"type", c.type},
                  {"name", c.name},
                  {"items", Array(c.items, [](const SpcItem& i) { return json{{"text", i.text}, {"visible", i.visible}}; })}};
    };
    return {{"styleLibrary", d.styleLibrary}, {"style", d.style},       {"section", d.section},
            {"subsection", d.subsection},     {"attrType", Num(d.attrType)}, {"columns", Array(d.columns, column)},
            {"mass", d.mass},                 {"geometry", refs(d.geometry)}, {"leaders", refs(d.leaders)},
            {"position", d.position}};
  }
};

// Filled field by field, so here the order of the lines does not matter, except within the braces
// of a column and its items, which go by position.
SpcObjectData SpcObjectFromJson(const Reader& r) {
  const auto refs = [](const Reader& list) {
    return ReadArray<ObjectRef>(list, [](const Reader& e) { return ObjectRef{e.Int()}; });
  };
  SpcObjectData d;
  d.styleLibrary = r["styleLibrary"].Text();
  d.style = r["style"].Int();
  d.section = r["section"].Int();
  d.subsection = r["subsection"].Int();
  d.attrType = r["attrType"].Number();
  d.columns = ReadArray<SpcColumn>(r["columns"], [](const Reader& c) {
    return SpcColumn{c["type"].Int(), c["name"].Text(), ReadArray<SpcItem>(c["items"], [](const Reader& i) {
                       return SpcItem{i["text"].Text(), i["visible"].Bool()};
                     })};
  });
  d.mass = r["mass"].Text();
  d.geometry = refs(r["geometry"]);
  d.leaders = refs(r["leaders"]);
  d.position = r["position"].Int();
  return d;
}

// The kind is an index into kKindNames, as NameIndex returns it. An object is demanded before any
// member is looked up, whatever the kind.
Payload PayloadFromJson(int kind, const Reader& r) {
  r.ExpectObject();
  switch (kind) {
    case 0:
      return SegmentFromJson(r);
    case 1:
      return CircleFromJson(r);
    case 2:
      return ArcFromJson(r);
    case 3:
      return EllipseData{r["c"].Point(), r["a"].Number(), r["b"].Number(), r["angle"].Number()};
    case 4:
      return CurveData{ReadArray<Pt>(r["points"], [](const Reader& p) { return p.Point(); }), r["closed"].Bool(),
                       r["smooth"].Bool()};
    case 5:
      return PointData{r["p"].Point()};
    case 6:
      return AuxLineData{r["p"].Point(), r["angle"].Number()};
    case 7:
      return TextData{r["p"].Point(),      r["angle"].Number(),    r["height"].Number(),
                      r["widthFactor"].Number(), LinesFromJson(r["lines"]), r["boxWidth"].Number(),
                      r["boxHeight"].Number()};
    case 8:
      return HatchData{r["style"].Int(),  r["angle"].Number(), r["step"].Number(),
                       r["width"].Number(), r["origin"].Point(), ReadArray<BoundaryPiece>(r["boundary"], PieceFromJson)};
    // The braces keep d, a and t inside this case; without them the jumps to the later cases would
    // cross their initialisation, which does not compile.
    case 9: {
      DimensionData d;
      // The name's position becomes the enum value: "radial" is at 2 and gives the DimKind
      // numbered 2.
      d.kind = static_cast<DimKind>(NameIndex(r["kind"], kDimKindNames, "dimension kind"));
      d.p1 = r["p1"].Point();
      d.p2 = r["p2"].Point();
      d.centre = r["centre"].Point();
      d.orientation = r["orientation"].Int();
      d.dx = r["dx"].Number();
      d.dy = r["dy"].Number();
      d.radius = r["radius"].Number();
      d.angle = r["angle"].Number();
      d.ang1 = r["ang1"].Number();
      d.ang2 = r["ang2"].Number();
      d.direction = r["direction"].Int();
      d.value = r["value"].Number();
      const Reader a = r["arrows"];
      d.arrows = {a["first"].Int(), a["second"].Int(), a["outside"].Bool(), a["textPlacement"].Int()};
      const Reader t = r["text"];
      // "below" may be missing and then reads as an empty list, although the writer puts it in
      // even when empty. The other text members are read without such a test.
      d.text = {t["userText"].Bool(), t["diameterSign"].Bool(), ItemsFromJson(t["items"]),
                ItemsFromJson(t["suffix"]), t.Has("below") ? ItemsFromJson(t["below"]) : std::vector<Item>{}};
      d.textHeight = r["textHeight"].Number();
      return d;
    }
    case 10:
      return LeaderData{r["origin"].Point(),
                        ReadArray<Pt>(r["points"], [](const Reader& p) { return p.Point(); }),
                        r["arrowType"].Int(),
                        r["shelfDirection"].Int(),
                        LinesFromJson(r["onShelf"]),
                        LinesFromJson(r["underShelf"])};
    case 11:
      return SignData{r["p"].Point(), r["angle"].Number(), r["kind"].Int(), r["text"].Text()};
    // 12, the macro, has no label of its own and is handled by the default case.
    case 13:
      return SpcObjectFromJson(r);
    case 14:
      // The direction is reduced to its sign, with zero counted as positive: 5 and 0 become 1, -3
      // becomes -1. A value other than 1 or -1 is therefore not written back as it was read.
      return EllipseArcData{r["c"].Point(),   r["a"].Number(),  r["b"].Number(), r["angle"].Number(),
                            r["a1"].Number(), r["a2"].Number(), r["dir"].Int() >= 0 ? 1 : -1};
    case 15:
      return LevelMarkData{r["point"].Point(), r["shelfEnd"].Point(), r["text"].Text()};
    // Reached by 12, and by the index of any kind added without a case above, whose data would
    // then be searched for a macro's members.
    default:
      return MacroData{BytesOfHex(r["params"]), r["library"].Text(),   r["title"].Text(),
                       r["command"].Int(),   r["placement"].Point(), r["angle"].Number(),
                       r.Has("flags") ? r["flags"].Int() : 0};
  }
}

}  // namespace

// Defined outside the unnamed namespace because the header offers it to others; the payload writer
// above calls it through that declaration.
json LinesToJson(const std::vector<Line>& lines) {
  return Array(lines, [](const Line& l) { return json{{"items", ItemsToJson(l.items)}, {"flags", l.flags}}; });
}

std::vector<Line> LinesFromJson(const Reader& r) {
  return ReadArray<Line>(r, [](const Reader& l) { return Line{ItemsFromJson(l["items"]), l["flags"].Int()}; });
}

// The name and the visited payload both come from o.data, so "kind" and "data" cannot disagree in
// what is written.
json ObjectToJson(const Object& o) {
  return {{"ref", o.ref.value()},
          {"type", o.type},
          {"style", o.style},
          {"view", o.view.value()},
          {"owner", o.owner.value()},
          {"layer", o.layer},
          {"kind", kKindNames[o.data.index()]},
          {"data", std::visit(PayloadWriter{}, o.data)}};
}

// View and owner are kept as the numbers read. Nothing here checks that they exist, so objects can
// be read in any order, a part before its owner.
Object ObjectFromJson(const Reader& r) {
  Object o;
  o.ref = ObjectRef{r["ref"].Int()};
  o.type = r["type"].Int();
  o.style = r["style"].Int();
  o.view = ViewRef{r["view"].Int()};
  o.owner = ObjectRef{r["owner"].Int()};
  o.layer = r["layer"].Int();
  // The name decides how "data" is read, so an unknown kind fails in NameIndex before
  // PayloadFromJson is entered.
  o.data = PayloadFromJson(NameIndex(r["kind"], kKindNames, "object kind"), r["data"]);
  return o;
}

}  // namespace host::persist
