/*
 * Converts an Object and its variant payload to JSON and back. WriteObject visits the payload with
 * PayloadWriter and stores the name of its alternative under "kind"; ObjectFromJson turns that
 * name into the alternative's index, and PayloadFromJson switches on it. The two directions must
 * agree on member names, on the order of the alternatives and on which members may be absent.
 * Writers emit keys in byte order, as JsonWriter requires, while readers look members up by name
 * and do not depend on the order.
 */
#include "host/persist/object_json.h"

#include <array>
#include <string_view>

#include "host/persist/hex_text.h"
#include "host/persist/portable_paths.h"

namespace host::persist {
namespace {

using nlohmann::json;

// Kind names in the order of the Payload alternatives.
constexpr std::array<const char*, std::variant_size_v<Payload>> kKindNames = {
    "segment", "circle", "arc",       "ellipse", "curve", "point", "auxline",
    "text",    "hatch",  "dimension", "leader",  "sign",  "macro", "specification", "ellipseArc",
    "levelMark"};
// The position of a name in kKindNames is both the variant index used for writing and the case
// number in PayloadFromJson. These checks pin some of the positions, so that reordering those
// alternatives stops the build instead of giving objects another kind. A name too few would still
// compile and leave a null pointer at the end of the array.
static_assert(std::is_same_v<std::variant_alternative_t<0, Payload>, SegmentData>);
static_assert(std::is_same_v<std::variant_alternative_t<12, Payload>, MacroData>);
static_assert(std::is_same_v<std::variant_alternative_t<13, Payload>, SpcObjectData>);
static_assert(std::is_same_v<std::variant_alternative_t<14, Payload>, EllipseArcData>);
static_assert(std::is_same_v<std::variant_alternative_t<15, Payload>, LevelMarkData>);

// Indexed by the value of DimKind when writing and cast back to it when reading, so the order must
// follow that enumeration.
constexpr std::array<const char*, 5> kDimKindNames = {"linear", "angular", "radial", "diametral", "arc"};
// The positions are the case numbers in PieceFromJson, not the values of BoundaryPiece's own
// kinds.
constexpr std::array<const char*, 3> kPieceNames = {"segment", "arc", "circle"};

void WriteItem(JsonWriter& w, const Item& i) {
  w.BeginObject();
  w.Key("height").Number(i.height);
  if (i.stack != kStackNone) w.Key("stack").Int(i.stack);  // plain items keep the files they always had
  w.Key("symbol").Int(i.symbol);
  w.Key("text").String(i.text);
  w.EndObject();
}
Item ItemFromJson(const Reader& r) {
  Item item{r["text"].Text(), r["symbol"].Int(), r["height"].Number()};
  // Without the member the item keeps the default of its type, which is how a plain item written
  // without "stack" comes back.
  if (r.Has("stack")) {
    item.stack = r["stack"].Int();
    // Both bounds are accepted, so the marks from kStackNone to kStackClose must stay contiguous
    // for this test to be enough.
    if (item.stack < kStackNone || item.stack > kStackClose) r["stack"].Fail("unknown two-level mark");
  }
  return item;
}

// Calls read on each element in order and stops at the first one that throws, so the caller gets
// either the whole array or none of it.
template <typename T, typename F>
std::vector<T> ReadArray(const Reader& r, F&& read) {
  std::vector<T> out;
  const std::size_t n = r.ArraySize();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(read(r.At(i)));
  return out;
}

// Gives the position of the text in names, compared exactly and with case: "arc" among the piece
// names gives 1. An unknown name ends in Fail, which must not return, as no value follows it.
template <std::size_t N>
int NameIndex(const Reader& r, const std::array<const char*, N>& names, const char* what) {
  const std::string_view name = r.TextView();
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  r.Fail("unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

// Items and lines are nested lists: a line holds items, and dimensions hold three item lists
// directly, so both directions share these two helpers.
void WriteItems(JsonWriter& w, const std::vector<Item>& items) { w.List(items, WriteItem); }
std::vector<Item> ItemsFromJson(const Reader& r) { return ReadArray<Item>(r, ItemFromJson); }

void WritePt(JsonWriter& w, Pt p) { w.Point(p.x, p.y); }
void WritePoints(JsonWriter& w, const std::vector<Pt>& points) { w.List(points, WritePt); }
// References are kept as plain integers; SpcObjectFromJson wraps them in ObjectRef again.
void WriteRefs(JsonWriter& w, const std::vector<ObjectRef>& refs) {
  w.List(refs, [](JsonWriter& out, ObjectRef r) { out.Int(r.value()); });
}

void WriteArc(JsonWriter& w, const ArcData& a) {
  w.BeginObject();
  w.Key("a1").Number(a.a1);
  w.Key("a2").Number(a.a2);
  // Key returns the writer itself, so a helper can be handed w.Key(...) and writes its value as
  // that member. The key is out before the helper starts.
  WritePt(w.Key("c"), a.c);
  w.Key("dir").Int(a.dir);
  w.Key("r").Number(a.r);
  w.EndObject();
}
ArcData ArcFromJson(const Reader& r) {
  // The values are in the order of ArcData's fields, not that of the file. Fields of the same type
  // would change places silently if the two orders were mixed up.
  return {r["c"].Point(), r["r"].Number(), r["a1"].Number(), r["a2"].Number(), r["dir"].Int()};
}
void WriteSegment(JsonWriter& w, const SegmentData& s) {
  w.BeginObject();
  WritePt(w.Key("a"), s.a);
  WritePt(w.Key("b"), s.b);
  w.EndObject();
}
SegmentData SegmentFromJson(const Reader& r) { return {r["a"].Point(), r["b"].Point()}; }
void WriteCircle(JsonWriter& w, const CircleData& c) {
  w.BeginObject();
  WritePt(w.Key("c"), c.c);
  w.Key("r").Number(c.r);
  w.EndObject();
}
CircleData CircleFromJson(const Reader& r) { return {r["c"].Point(), r["r"].Number()}; }

// Only the piece's own geometry is kept: the other members of a piece carry nothing.
void WritePiece(JsonWriter& w, const BoundaryPiece& p) {
  w.BeginObject();
  // The place of "kind" depends on the geometry beside it: "arc" and "circle" sort before it and
  // "segment" after it, so each case writes its own.
  switch (p.kind) {
    case BoundaryPiece::kArc:
      WriteArc(w.Key("arc"), p.arc);
      w.Key("kind").String("arc");
      break;
    case BoundaryPiece::kCircle:
      WriteCircle(w.Key("circle"), p.circle);
      w.Key("kind").String("circle");
      break;
    case BoundaryPiece::kSegment:
      w.Key("kind").String("segment");
      WriteSegment(w.Key("segment"), p.segment);
      break;
  }
  w.EndObject();
}
BoundaryPiece PieceFromJson(const Reader& r) {
  BoundaryPiece p;
  // An unknown name fails inside NameIndex, so the default is reached only with 2, the circle. A
  // further piece name would need a case of its own.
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

// Each payload as an object whose members come in the order of their names.
struct PayloadWriter {
  // std::visit picks the overload by payload type, and a type that no overload accepts does not
  // compile. Each overload must write exactly one value, since it completes a key that is already
  // written.
  JsonWriter& w;
  void operator()(const SegmentData& s) const { WriteSegment(w, s); }
  void operator()(const CircleData& c) const { WriteCircle(w, c); }
  void operator()(const ArcData& a) const { WriteArc(w, a); }
  void operator()(const EllipseData& e) const {
    w.BeginObject();
    w.Key("a").Number(e.a);
    w.Key("angle").Number(e.angle);
    w.Key("b").Number(e.b);
    WritePt(w.Key("c"), e.c);
    w.EndObject();
  }
  void operator()(const EllipseArcData& e) const {
    w.BeginObject();
    w.Key("a").Number(e.a);
    // A name sorts before the longer names it begins, and digits sort before letters: "a", "a1",
    // "a2", "angle".
    w.Key("a1").Number(e.a1);
    w.Key("a2").Number(e.a2);
    w.Key("angle").Number(e.angle);
    w.Key("b").Number(e.b);
    WritePt(w.Key("c"), e.c);
    w.Key("dir").Int(e.dir);
    w.EndObject();
  }
  void operator()(const CurveData& c) const {
    w.BeginObject();
    w.Key("closed").Bool(c.closed);
    WritePoints(w.Key("points"), c.points);
    w.Key("smooth").Bool(c.smooth);
    w.EndObject();
  }
  void operator()(const PointData& p) const {
    w.BeginObject();
    WritePt(w.Key("p"), p.p);
    w.EndObject();
  }
  void operator()(const AuxLineData& a) const {
    w.BeginObject();
    w.Key("angle").Number(a.angle);
    WritePt(w.Key("p"), a.p);
    w.EndObject();
  }
  void operator()(const TextData& t) const {
    w.BeginObject();
    w.Key("angle").Number(t.angle);
    w.Key("boxHeight").Number(t.boxHeight);
    w.Key("boxWidth").Number(t.boxWidth);
    w.Key("height").Number(t.height);
    WriteLines(w.Key("lines"), t.lines);
    WritePt(w.Key("p"), t.p);
    w.Key("widthFactor").Number(t.widthFactor);
    w.EndObject();
  }
  void operator()(const HatchData& h) const {
    w.BeginObject();
    w.Key("angle").Number(h.angle);
    w.Key("boundary").List(h.boundary, WritePiece);
    // Any negative fill is left out and is read back as -1.
    if (h.fill >= 0) w.Key("fill").Int(h.fill);  // hatches of lines keep the files they always had
    WritePt(w.Key("origin"), h.origin);
    // Written only when true; the reader takes a missing member as false.
    if (h.paper) w.Key("paper").Bool(true);
    w.Key("step").Number(h.step);
    w.Key("style").Int(h.style);
    w.Key("width").Number(h.width);
    w.EndObject();
  }
  void operator()(const DimensionData& d) const {
    w.BeginObject();
    w.Key("ang1").Number(d.ang1);
    w.Key("ang2").Number(d.ang2);
    w.Key("angle").Number(d.angle);
    // Opens a nested object as the member's value. Its keys have an order of their own, and the
    // outer order resumes with "centre" once it is closed.
    w.Key("arrows").BeginObject();
    w.Key("first").Int(d.arrows.first);
    w.Key("outside").Bool(d.arrows.outside);
    w.Key("second").Int(d.arrows.second);
    w.Key("textPlacement").Int(d.arrows.textPlacement);
    w.EndObject();
    WritePt(w.Key("centre"), d.centre);
    w.Key("direction").Int(d.direction);
    w.Key("dx").Number(d.dx);
    w.Key("dy").Number(d.dy);
    // at() throws for a kind outside the five names; a negative value becomes a huge index in the
    // cast and is refused as well.
    w.Key("kind").String(kDimKindNames.at(static_cast<std::size_t>(d.kind)));
    w.Key("orientation").Int(d.orientation);
    WritePt(w.Key("p1"), d.p1);
    WritePt(w.Key("p2"), d.p2);
    w.Key("radius").Number(d.radius);
    w.Key("text").BeginObject();
    // Always written, even when empty, though the reader also accepts a dimension without it.
    WriteItems(w.Key("below"), d.text.below);
    w.Key("diameterSign").Bool(d.text.diameterSign);
    WriteItems(w.Key("items"), d.text.items);
    WriteItems(w.Key("suffix"), d.text.suffix);
    w.Key("userText").Bool(d.text.userText);
    w.EndObject();
    // Follows "text" because the shorter name sorts first, so the nested object has to be closed
    // before this key.
    w.Key("textHeight").Number(d.textHeight);
    w.Key("value").Number(d.value);
    w.EndObject();
  }
  void operator()(const LeaderData& l) const {
    w.BeginObject();
    w.Key("arrowType").Int(l.arrowType);
    // Only a leader with further tips names them, so that files of single leaders stay as they were.
    if (!l.branches.empty()) WritePoints(w.Key("branches"), l.branches);
    WriteLines(w.Key("onShelf"), l.onShelf);
    WritePt(w.Key("origin"), l.origin);
    WritePoints(w.Key("points"), l.points);
    w.Key("shelfDirection").Int(l.shelfDirection);
    WriteLines(w.Key("underShelf"), l.underShelf);
    w.EndObject();
  }
  void operator()(const SignData& s) const {
    w.BeginObject();
    w.Key("angle").Number(s.angle);
    w.Key("kind").Int(s.kind);
    WritePt(w.Key("p"), s.p);
    w.Key("text").String(s.text);
    w.EndObject();
  }
  void operator()(const LevelMarkData& m) const {
    w.BeginObject();
    WritePt(w.Key("point"), m.point);
    WritePt(w.Key("shelfEnd"), m.shelfEnd);
    w.Key("text").String(m.text);
    w.EndObject();
  }
  void operator()(const MacroData& m) const {
    w.BeginObject();
    w.Key("angle").Number(m.angle);
    w.Key("command").Int(m.command);
    if (m.paramFlags != 0) w.Key("flags").Int(m.paramFlags);
    // Stored in the form PortableLibrary gives; PayloadFromJson passes it through InstalledLibrary
    // on the way back. The library inside "userParams" is treated the same way, and a change to
    // one side needs the other.
    w.Key("library").String(PortableLibrary(m.library));
    if (m.mirrored) w.Key("mirrored").Bool(true);
    // The raw bytes become one hex text of two digits a byte, which BytesOfHex turns back. No
    // bytes give an empty text, so the member is present in any case.
    w.Key("params").Hex(m.params.data(), m.params.size());
    WritePt(w.Key("placement"), m.placement);
    w.Key("title").String(m.title);
    // The whole member is left out when the macro has no user parameters, so an absent set stays
    // distinct from one with an empty list of values.
    if (m.userParams) {
      const UserParams& u = *m.userParams;
      w.Key("userParams").BeginObject();
      w.Key("command").Int(u.command);
      w.Key("library").String(PortableLibrary(u.library));
      w.Key("name").String(u.name);
      w.Key("values").List(u.values, [](JsonWriter& out, const UserValue& v) {
        out.BeginObject();
        // Each value keeps all its number fields and its text, whatever its kind, so nothing has
        // to be derived from the others when it is read.
        out.Key("double").Number(v.real);
        out.Key("float").Number(v.single);
        out.Key("int").Int(v.integer);
        // A zero kind is left out and read back as 0. It has to stand between "int" and "long" to
        // keep the order of names.
        if (v.kind != 0) out.Key("kind").Int(v.kind);
        out.Key("long").Int(v.longValue);
        out.Key("text").String(v.text);
        out.EndObject();
      });
      w.EndObject();
    }
    w.EndObject();
  }
  void operator()(const SpcObjectData& d) const {
    w.BeginObject();
    w.Key("attrType").Number(d.attrType);
    w.Key("columns").List(d.columns, [](JsonWriter& out, const SpcColumn& c) {
      out.BeginObject();
      // An empty heading is left out, and the reader gives an empty text for a missing one, so the
      // two are the same in a file.
      if (!c.heading.empty()) out.Key("heading").String(c.heading);
      out.Key("items").List(c.items, [](JsonWriter& o, const SpcItem& i) {
        o.BeginObject();
        o.Key("text").String(i.text);
        o.Key("visible").Bool(i.visible);
        o.EndObject();
      });
      out.Key("name").String(c.name);
      out.Key("type").Int(c.type);
      out.EndObject();
    });
    WriteRefs(w.Key("geometry"), d.geometry);
    WriteRefs(w.Key("leaders"), d.leaders);
    w.Key("mass").String(d.mass);
    w.Key("position").Int(d.position);
    w.Key("section").Int(d.section);
    w.Key("style").Int(d.style);
    // Goes through PortableFile here and InstalledFile in SpcObjectFromJson, unlike the macro
    // libraries, which have a pair of functions of their own.
    w.Key("styleLibrary").String(PortableFile(d.styleLibrary));
    w.Key("subsection").Int(d.subsection);
    w.EndObject();
  }
};

SpcObjectData SpcObjectFromJson(const Reader& r) {
  // One reader for both reference lists, the counterpart of WriteRefs.
  const auto refs = [](const Reader& list) {
    return ReadArray<ObjectRef>(list, [](const Reader& e) { return ObjectRef{e.Int()}; });
  };
  SpcObjectData d;
  d.styleLibrary = InstalledFile(r["styleLibrary"].Text());
  d.style = r["style"].Int();
  d.section = r["section"].Int();
  d.subsection = r["subsection"].Int();
  d.attrType = r["attrType"].Number();
  d.columns = ReadArray<SpcColumn>(r["columns"], [](const Reader& c) {
    // Filled in the order of SpcColumn's fields: type, name, items, heading. The heading comes
    // last and is the only one with a fallback.
    return SpcColumn{c["type"].Int(), c["name"].Text(),
                     ReadArray<SpcItem>(c["items"], [](const Reader& i) {
                       return SpcItem{i["text"].Text(), i["visible"].Bool()};
                     }),
                     c.Has("heading") ? c["heading"].Text() : std::string()};
  });
  d.mass = r["mass"].Text();
  d.geometry = refs(r["geometry"]);
  d.leaders = refs(r["leaders"]);
  d.position = r["position"].Int();
  return d;
}

Payload PayloadFromJson(int kind, const Reader& r) {
  // Checked once here, before any member is looked up, for all kinds alike.
  r.ExpectObject();
  // The numbers are positions in Payload. 12, the macro, has no case and is taken by the default,
  // so a new alternative needs its own case or its data would be read as a macro's.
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
      // The file holds a curve's members as closed, points, smooth, while the initializer follows
      // CurveData, with the points first.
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
      // The last two values are the optional ones: a hatch without "fill" gets -1, and one without
      // "paper" gets false, matching what the writer leaves out.
      return HatchData{r["style"].Int(),  r["angle"].Number(), r["step"].Number(),
                       r["width"].Number(), r["origin"].Point(), ReadArray<BoundaryPiece>(r["boundary"], PieceFromJson),
                       r.Has("fill") ? r["fill"].Int() : -1, r.Has("paper") && r["paper"].Bool()};
    case 9: {
      DimensionData d;
      // The cast relies on kDimKindNames following DimKind: "radial" is at position 2 and becomes
      // the enumerator with the value 2.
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
      // Given in the order of the struct's fields, first, second, outside, textPlacement, which is
      // not the order in the file.
      d.arrows = {a["first"].Int(), a["second"].Int(), a["outside"].Bool(), a["textPlacement"].Int()};
      const Reader t = r["text"];
      d.text = {t["userText"].Bool(), t["diameterSign"].Bool(), ItemsFromJson(t["items"]),
                ItemsFromJson(t["suffix"]), t.Has("below") ? ItemsFromJson(t["below"]) : std::vector<Item>{}};
      d.textHeight = r["textHeight"].Number();
      return d;
    }
    case 10:
      // "branches" is absent for a leader with a single tip and then reads as an empty list, which
      // the writer again leaves out.
      return LeaderData{r["origin"].Point(),
                        ReadArray<Pt>(r["points"], [](const Reader& p) { return p.Point(); }),
                        r["arrowType"].Int(),
                        r["shelfDirection"].Int(),
                        LinesFromJson(r["onShelf"]),
                        LinesFromJson(r["underShelf"]),
                        r.Has("branches") ? ReadArray<Pt>(r["branches"], [](const Reader& p) { return p.Point(); })
                                          : std::vector<Pt>{}};
    case 11:
      return SignData{r["p"].Point(), r["angle"].Number(), r["kind"].Int(), r["text"].Text()};
    case 13:
      return SpcObjectFromJson(r);
    case 14:
      // The direction is reduced to a sign: 0 and 5 give 1, and -3 gives -1. The plain arc in
      // ArcFromJson keeps the number as it stands.
      return EllipseArcData{r["c"].Point(),   r["a"].Number(),  r["b"].Number(), r["angle"].Number(),
                            r["a1"].Number(), r["a2"].Number(), r["dir"].Int() >= 0 ? 1 : -1};
    case 15:
      return LevelMarkData{r["point"].Point(), r["shelfEnd"].Point(), r["text"].Text()};
    default: {
      MacroData m{BytesOfHex(r["params"]), InstalledLibrary(r["library"].Text()), r["title"].Text(),
                  r["command"].Int(),   r["placement"].Point(), r["angle"].Number(),
                  r.Has("flags") ? r["flags"].Int() : 0, std::nullopt};
      // Has comes first, so the member is looked up only when it is there; without it the macro is
      // not mirrored.
      m.mirrored = r.Has("mirrored") && r["mirrored"].Bool();
      if (r.Has("userParams")) {
        const Reader u = r["userParams"];
        // The list of values starts empty and is filled below, one entry for each element of
        // "values".
        UserParams params{InstalledLibrary(u["library"].Text()), u["name"].Text(), u["command"].Int(), {}};
        const Reader values = u["values"];
        for (std::size_t i = 0; i < values.ArraySize(); ++i) {
          const Reader v = values.At(i);
          params.values.push_back(
              {v["text"].Text(), v["int"].Int(), v["long"].Int(), v["float"].Number(), v["double"].Number(),
               v.Has("kind") ? v["kind"].Int() : 0});
        }
        // Set only when the file has the member; otherwise the std::nullopt given above stays, and
        // the writer leaves the member out again.
        m.userParams = std::move(params);
      }
      return m;
    }
  }
}

}  // namespace

// Stands outside the unnamed namespace together with LinesFromJson, so other sources can use the
// same form for lines. Texts and both shelf lists of leaders go through it here.
void WriteLines(JsonWriter& w, const std::vector<Line>& lines) {
  w.List(lines, [](JsonWriter& out, const Line& l) {
    out.BeginObject();
    out.Key("flags").Int(l.flags);
    WriteItems(out.Key("items"), l.items);
    out.EndObject();
  });
}

std::vector<Line> LinesFromJson(const Reader& r) {
  return ReadArray<Line>(r, [](const Reader& l) { return Line{ItemsFromJson(l["items"]), l["flags"].Int()}; });
}

void WriteObject(JsonWriter& w, const Object& o) {
  w.BeginObject();
  // "data" sorts before "kind", so the payload is written ahead of the name that tells its type. A
  // reader therefore has to find "kind" by name before it can interpret the data.
  std::visit(PayloadWriter{w.Key("data")}, o.data);
  w.Key("kind").String(kKindNames[o.data.index()]);
  w.Key("layer").Int(o.layer);
  w.Key("owner").Int(o.owner.value());
  w.Key("ref").Int(o.ref.value());
  w.Key("style").Int(o.style);
  w.Key("type").Int(o.type);
  w.Key("view").Int(o.view.value());
  w.EndObject();
}

Object ObjectFromJson(const Reader& r) {
  Object o;
  o.ref = ObjectRef{r["ref"].Int()};
  o.type = r["type"].Int();
  o.style = r["style"].Int();
  o.view = ViewRef{r["view"].Int()};
  o.owner = ObjectRef{r["owner"].Int()};
  o.layer = r["layer"].Int();
  // The name is resolved first, so an unknown kind fails before its data is looked at. The index
  // it gives is the one WriteObject took from the variant.
  o.data = PayloadFromJson(NameIndex(r["kind"], kKindNames, "object kind"), r["data"]);
  return o;
}

}  // namespace host::persist
