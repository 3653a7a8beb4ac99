/*
 * Turns a document into JSON text and back. DocumentText writes straight into one string through a
 * JsonWriter, while DocumentFromTree reads a parsed tree through Reader objects; the
 * nlohmann::json forms go through that same text, so there is a single format to maintain. Members
 * that are written only when set are looked for with Has before they are read, and the others are
 * required. A new member therefore needs its place in the name order of the writer and, if
 * optional, a Has test in the reader. Library paths pass through PortableFile on the way out and
 * InstalledFile on the way in.
 */
#include "host/persist/document_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "host/persist/hex_text.h"
#include "host/persist/json_reader.h"
#include "host/persist/object_json.h"
#include "host/persist/part_json.h"
#include "host/persist/portable_paths.h"
#include "hostapi/types.h"
#include "platform/codepage.h"

namespace host {
namespace {

using nlohmann::json;
using persist::Reader;
using persist::JsonWriter;

// A standard format keeps three bytes of the format union; a user format (or anything else found in
// those 16 bytes) keeps its two doubles, so the record comes back byte for byte.
bool HoldsUserFormat(const Document& doc) {
  // The type alone decides here, so a user sheet keeps its doubles even if their bytes past the
  // third happen to be zero.
  if (doc.type == dt::kDocSheetUser) return true;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&doc.sheet.format);
  // The first three bytes belong to the standard format and say nothing. SheetFromJson zeroes the
  // record before it fills it, so a standard format that was read from a file is found standard
  // again here.
  for (std::size_t i = 3; i < sizeof(dt::SheetFormat); ++i) {
    if (bytes[i] != 0) return true;
  }
  return false;
}

// Exactly one of "standard" and "user" is written, at the place its name has in the order, which
// is why the test on `user` comes twice.
void WriteSheet(JsonWriter& w, const Document& doc) {
  const std::int32_t styleNumber = doc.sheet.styleNumber;  // copied: the packed field is not aligned
  const bool user = HoldsUserFormat(doc);
  w.BeginObject();
  if (!user) {
    const auto& f = doc.sheet.format.standard;
    w.Key("standard").BeginObject();
    w.Key("format").Int(f.format);
    w.Key("multiplicity").Int(f.multiplicity);
    w.Key("orientation").Int(f.orientation);
    w.EndObject();
  }
  w.Key("styleLibrary").String(persist::PortableFile(platform::GetFixedCp1251(doc.sheet.styleLibrary, sizeof doc.sheet.styleLibrary)));
  w.Key("styleNumber").Int(styleNumber);
  if (user) {
    w.Key("user").BeginObject();
    w.Key("height").Number(doc.sheet.format.user.height);
    w.Key("width").Number(doc.sheet.format.user.width);
    w.EndObject();
  }
  w.EndObject();
}

dt::SheetParam SheetFromJson(const Reader& r) {
  dt::SheetParam sheet;
  // The zeros matter beyond tidiness: they end a library name shorter than its field, and they
  // keep the bytes after a standard format empty for HoldsUserFormat.
  dt::ZeroRecord(sheet);
  // The name may fill all 255 bytes of its field, with no terminating zero.
  const Reader library = r["styleLibrary"];
  // The length is measured in CP1251 bytes, as the field stores them, not in the UTF-8 bytes of
  // the file, where a Cyrillic letter takes two.
  const std::string kept = platform::ToCp1251(library.Text());
  if (kept.size() > sizeof sheet.styleLibrary) library.Fail("longer than 255 characters");
  // The path here where it fits the field, else as the file keeps it.
  const std::string here = platform::ToCp1251(persist::InstalledFile(library.Text()));
  // Either choice fits: `here` is tested on this line and `kept` was tested above, so the copy
  // stays inside the field.
  const std::string& bytes = here.size() <= sizeof sheet.styleLibrary ? here : kept;
  std::memcpy(sheet.styleLibrary, bytes.data(), bytes.size());
  sheet.styleNumber = r["styleNumber"].Int();
  if (r.Has("user")) {
    const Reader u = r["user"];
    sheet.format.user.width = u["width"].Number();
    sheet.format.user.height = u["height"].Number();
  } else if (r.Has("standard")) {
    const Reader s = r["standard"];
    sheet.format.standard.format = static_cast<std::uint8_t>(s["format"].Byte());
    sheet.format.standard.multiplicity = static_cast<std::uint8_t>(s["multiplicity"].Byte());
    sheet.format.standard.orientation = static_cast<std::uint8_t>(s["orientation"].Byte());
  } else {
    r.Fail("missing \"standard\" or \"user\" format");
  }
  return sheet;
}

// A map keyed by title-block cell numbers; the members go in the order of their names as texts
// ("10" before "2").
template <typename T, typename Write>
void WriteCellMap(JsonWriter& w, const std::map<int, T>& cells, Write value) {
  // Pointers to the values spare a copy of each text; they stay good because the map is not
  // changed before the writing ends.
  std::vector<std::pair<std::string, const T*>> named;
  named.reserve(cells.size());
  for (const auto& [cell, v] : cells) named.emplace_back(std::to_string(cell), &v);
  std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  w.BeginObject();
  for (const auto& [name, v] : named) value(w.Key(name), *v);
  w.EndObject();
}

// A map keyed by title-block cell numbers, each value read by `value`.
template <typename T, typename Read>
std::map<int, T> CellMapFromJson(const Reader& r, Read value) {
  std::map<int, T> cells;
  r.ForEachMember([&](std::string_view key, const Reader& member) {
    int cell = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), cell);
    // The whole key must be a number: "7a" stops before its end, and a value too large for an int
    // sets `ec`.
    if (ec != std::errc() || end != key.data() + key.size() || key.empty()) {
      r.Fail("\"" + std::string(key) + "\" is not a cell number");
    }
    // Keys that spell the same number share a cell and the later one wins: "07" after "7" replaces
    // its value.
    cells[cell] = value(member);
  });
  return cells;
}

// Serves "stampFonts" as well as "stamp", since both map a cell to a text.
std::map<int, std::string> StampFromJson(const Reader& r) {
  return CellMapFromJson<std::string>(r, [](const Reader& v) { return v.Text(); });
}

std::map<int, int> StampStylesFromJson(const Reader& r) {
  return CellMapFromJson<int>(r, [](const Reader& v) { return v.Int(); });
}

void WriteDemand(JsonWriter& w, const TechnicalDemandData& d) {
  w.BeginObject();
  persist::WriteLines(w.Key("lines"), d.lines);
  w.Key("placement").BeginArray();
  // Each rectangle becomes an array of its two corner points, the shape that DemandFromJson
  // insists on.
  for (const auto& [a, b] : d.placement) {
    w.BeginArray();
    w.Point(a.x, a.y);
    w.Point(b.x, b.y);
    w.EndArray();
  }
  w.EndArray();
  w.Key("ref").Int(d.ref.value());
  w.EndObject();
}

TechnicalDemandData DemandFromJson(const Reader& r) {
  TechnicalDemandData d;
  d.ref = ObjectRef{r["ref"].Int()};
  d.lines = persist::LinesFromJson(r["lines"]);
  const Reader placement = r["placement"];
  for (std::size_t i = 0, n = placement.ArraySize(); i < n; ++i) {
    const Reader rect = placement.At(i);
    // Checked before At(0) and At(1), so that a rectangle with a third point is refused too and
    // not cut short.
    if (rect.ArraySize() != 2) rect.Fail("expected two corner points");
    d.placement.emplace_back(rect.At(0).Point(), rect.At(1).Point());
  }
  return d;
}

void WriteView(JsonWriter& w, const View& v) {
  w.BeginObject();
  w.Key("angle").Number(v.angle);
  // Only a view that was given a colour says so: older documents read and write as they were.
  if (v.colour != 0) w.Key("colour").Int(v.colour);
  // Likewise the layer states of a view that set some of its own.
  if (!v.layerStates.empty()) {
    w.Key("layerStates").BeginArray();
    // States are written as number and state pairs, and ViewFromJson puts them back by number; a
    // number given twice keeps its last state.
    for (const auto& [number, state] : v.layerStates) {
      w.BeginObject();
      w.Key("number").Int(number);
      w.Key("state").Int(state);
      w.EndObject();
    }
    w.EndArray();
  }
  w.Key("name").String(v.name);
  w.Key("number").Int(v.number);
  w.Key("ref").Int(v.ref.value());
  w.Key("scale").Number(v.scale);
  w.Key("state").Int(v.state);
  w.Key("x").Number(v.x);
  w.Key("y").Number(v.y);
  w.EndObject();
}

View ViewFromJson(const Reader& r) {
  // The values stand in the order of View's fields, not in the name order of the file; a field
  // added to View in between would shift them.
  View v{ViewRef{r["ref"].Int()}, r["number"].Int(), r["x"].Number(),   r["y"].Number(),
         r["scale"].Number(),     r["angle"].Number(), r["state"].Int(), r["name"].Text()};
  // A view without this member keeps the field's initial value, as WriteView leaves out a colour
  // of 0.
  if (r.Has("colour")) v.colour = r["colour"].Int();
  if (r.Has("layerStates")) {
    const Reader states = r["layerStates"];
    for (std::size_t i = 0, n = states.ArraySize(); i < n; ++i)
      v.layerStates[states.At(i)["number"].Int()] = states.At(i)["state"].Int();
  }
  return v;
}

void WriteAttribute(JsonWriter& w, const Attribute& a) {
  // Keys, raw bytes and binary rows are written only by attributes that have them, so older files and
  // others stay as they were.
  const bool binary = a.rowSize > 0;
  w.BeginObject();
  if (!a.columnKinds.empty()) w.Key("columnKinds").String(a.columnKinds);
  if (binary) {
    w.Key("columnFlags").Hex(a.columnFlags.data(), a.columnFlags.size());
    w.Key("data").BeginArray();
    for (const auto& row : a.data) w.Hex(row.data(), row.size());
    w.EndArray();
  }
  w.Key("key").Int(a.key);
  // Binary attributes write their keys even when all four are zero; others only when at least one
  // is set.
  if (a.keys != std::array<std::int32_t, 4>{} || binary) {
    w.Key("keys").BeginArray();
    for (const std::int32_t k : a.keys) w.Int(k);
    w.EndArray();
  }
  w.Key("owner").Int(a.owner.value());
  w.Key("password").String(a.password);
  if (!a.raw.empty()) w.Key("raw").Hex(reinterpret_cast<const std::uint8_t*>(a.raw.data()), a.raw.size());
  w.Key("ref").Int(a.ref.value());
  if (binary) w.Key("rowSize").Int(a.rowSize);
  // Written even when empty, because AttributeFromJson reads "rows" without asking whether it is
  // there.
  w.Key("rows").BeginArray();
  for (const auto& row : a.rows) {
    w.BeginArray();
    for (const auto& cell : row) w.String(cell);
    w.EndArray();
  }
  w.EndArray();
  w.Key("typeLibrary").String(persist::PortableFile(a.typeLibrary));
  w.EndObject();
}

Attribute AttributeFromJson(const Reader& r) {
  Attribute a;
  a.ref = AttributeRef{r["ref"].Int()};
  a.key = r["key"].Int64();
  a.owner = ObjectRef{r["owner"].Int()};
  a.typeLibrary = persist::InstalledFile(r["typeLibrary"].Text());
  a.password = r["password"].Text();
  if (r.Has("columnKinds")) a.columnKinds = r["columnKinds"].Text();
  const Reader rows = r["rows"];
  for (std::size_t i = 0, n = rows.ArraySize(); i < n; ++i) {
    const Reader row = rows.At(i);
    std::vector<std::string> cells;
    for (std::size_t j = 0, m = row.ArraySize(); j < m; ++j) cells.push_back(row.At(j).Text());
    a.rows.push_back(std::move(cells));
  }
  if (r.Has("keys")) {
    const Reader keys = r["keys"];
    // The shorter of the two lengths decides: a list of two keys leaves the last two as they were
    // initialised, and entries past the fourth are ignored.
    for (std::size_t i = 0; i < a.keys.size() && i < keys.ArraySize(); ++i) a.keys[i] = keys.At(i).Int();
  }
  if (r.Has("raw")) {
    const std::vector<std::uint8_t> raw = persist::BytesOfHex(r["raw"]);
    a.raw.assign(raw.begin(), raw.end());
  }
  // The presence of "rowSize" marks a binary attribute, and "columnFlags" and "data" are then
  // required with it.
  if (r.Has("rowSize")) {
    a.rowSize = r["rowSize"].Int();
    a.columnFlags = persist::BytesOfHex(r["columnFlags"]);
    const Reader data = r["data"];
    for (std::size_t i = 0, n = data.ArraySize(); i < n; ++i) {
      std::vector<std::uint8_t> row = persist::BytesOfHex(data.At(i));
      // Each row must hold exactly rowSize bytes: with a size of 4, a row is 8 hex digits. Code
      // that steps through a row by its column layout can then count on the full length.
      if (static_cast<int>(row.size()) != a.rowSize) data.At(i).Fail("a row of another size");
      a.data.push_back(std::move(row));
    }
  }
  return a;
}

void WriteGroup(JsonWriter& w, const Document::StoredGroup& g) {
  w.BeginObject();
  if (!g.name.empty()) w.Key("name").String(g.name);
  w.Key("objects").BeginArray();
  // Only the refs of the members are kept; the objects themselves are in the document's own list.
  for (ObjectRef o : g.objects) w.Int(o.value());
  w.EndArray();
  w.Key("ref").Int(g.ref.value());
  w.EndObject();
}

Document::StoredGroup GroupFromJson(const Reader& r) {
  Document::StoredGroup g;
  g.ref = GroupRef{r["ref"].Int()};
  if (r.Has("name")) g.name = r["name"].Text();  // older drawings keep groups of no name
  const Reader objects = r["objects"];
  for (std::size_t i = 0, n = objects.ArraySize(); i < n; ++i) g.objects.push_back(ObjectRef{objects.At(i).Int()});
  return g;
}

// About what the document's text takes (its byte blocks as hex and a few hundred bytes an object), so
// that the text is not moved while it grows.
std::size_t TextSizeEstimate(const Document& doc) {
  constexpr std::size_t kPerObject = 320;
  // The extra 1 stands for the document's own members. Ten objects, two attributes and one view
  // give 320 * 14 = 4480 bytes before the byte blocks are added. The figure is only a reservation:
  // if it is too low, the string still grows as needed.
  std::size_t size = kPerObject * (doc.objects.size() + doc.attributes.size() + doc.views.size() + 1);
  for (const Object& o : doc.objects) {
    // Hex takes two characters a byte, hence the factor here and for the attributes below.
    if (const auto* m = std::get_if<MacroData>(&o.data)) size += 2 * m->params.size();
  }
  for (const Attribute& a : doc.attributes) {
    size += 2 * a.raw.size();
    for (const auto& row : a.data) size += 2 * row.size();
  }
  return size;
}

}  // namespace

std::string DocumentText(const Document& doc) {
  std::string text;
  text.reserve(TextSizeEstimate(doc));
  // The writer appends to `text`, so the room must be reserved before the first member is written.
  // nlohmann::json keeps its members sorted by name as well, so a tree made from this text lists
  // them in the same order.
  JsonWriter w(text);
  // Members in the order of their names; groups, layers, curve styles and the cells' fonts and styles
  // only when the document has them, so documents without them read as they always did.
  w.BeginObject();
  w.Key("attributes").List(doc.attributes, WriteAttribute);
  // Layer 0 is left out, and a file without this member leaves the field at its initial value on
  // reading.
  if (doc.currentLayer != 0) w.Key("currentLayer").Int(doc.currentLayer);
  w.Key("currentView").Int(doc.currentView.value());
  if (!doc.curveStyles.empty()) {
    w.Key("curveStyles").List(doc.curveStyles, [](JsonWriter& out, const CurveStyle& c) {
      out.BeginObject();
      out.Key("dashes").List(c.dashes, [](JsonWriter& o, double d) { o.Double(d); });
      out.Key("library").String(persist::PortableFile(c.library));
      out.Key("libraryNumber").Int(c.libraryNumber);
      out.Key("name").String(c.name);
      out.Key("number").Int(c.number);
      out.Key("width").Double(c.width);
      out.EndObject();
    });
  }
  w.Key("format").String(kDocumentFormat);
  if (!doc.groups.empty()) w.Key("groups").List(doc.groups, WriteGroup);
  w.Key("hidden").Bool(doc.hidden);
  if (!doc.layers.empty()) {
    w.Key("layers").List(doc.layers, [](JsonWriter& out, const Layer& l) {
      out.BeginObject();
      // For a layer 0 is a colour like others and a negative number means none, unlike a view,
      // where 0 means none.
      if (l.colour >= 0) out.Key("colour").Int(l.colour);  // layers without one keep the files they had
      out.Key("name").String(l.name);
      out.Key("number").Int(l.number);
      out.Key("ref").Int(l.ref.value());
      out.Key("state").Int(l.state);
      out.EndObject();
    });
  }
  w.Key("objects").List(doc.objects, persist::WriteObject);
  if (doc.part) persist::WritePart(w.Key("part"), *doc.part);
  w.Key("ref").Int(doc.ref.value());
  if (doc.roughness) {  // documents without one keep the files they had
    JsonWriter& r = w.Key("roughness");
    r.BeginObject();
    r.Key("bracketed").Int(doc.roughness->bracketed);
    r.Key("kind").Int(doc.roughness->kind);
    r.Key("value").Int(doc.roughness->value);
    r.EndObject();
  }
  WriteSheet(w.Key("sheet"), doc);
  // Only documents that have them: the others read as they always did.
  if (doc.spcLocked) w.Key("specificationLocked").Bool(true);
  // The name is written only together with a style number; with number 0 a name left in the
  // document does not reach the file.
  if (doc.spcStyle != 0) {
    w.Key("specificationStyle").BeginObject();
    w.Key("name").String(doc.spcStyleName);
    w.Key("number").Int(doc.spcStyle);
    w.EndObject();
  }
  // Written even when empty, since the reader requires it; the fonts and styles below are optional
  // there.
  WriteCellMap(w.Key("stamp"), doc.stamp, [](JsonWriter& out, const std::string& text) { out.String(text); });
  if (!doc.stampFonts.empty())
    WriteCellMap(w.Key("stampFonts"), doc.stampFonts, [](JsonWriter& out, const std::string& font) { out.String(font); });
  if (!doc.stampStyles.empty())
    WriteCellMap(w.Key("stampStyles"), doc.stampStyles, [](JsonWriter& out, int style) { out.Int(style); });
  if (doc.technicalDemand) {
    WriteDemand(w.Key("technicalDemand"), *doc.technicalDemand);
  } else {
    // An explicit null, because the reader fetches this member without a Has test and takes null
    // to mean no demand.
    w.Key("technicalDemand").Null();
  }
  w.Key("type").Int(doc.type);
  w.Key("version").Int(kDocumentVersion);
  w.Key("views").List(doc.views, WriteView);
  w.EndObject();
  return text;
}

// Made from the text and not member by member, so the tree cannot drift from what is saved. Texts
// that are not UTF-8 make DocumentText throw JsonWriteError here too.
json DocumentToJson(const Document& doc) { return json::parse(DocumentText(doc)); }

Document DocumentFromJson(const json& j) {
  // With the `replace` handler, bytes that are not valid UTF-8 become the replacement character
  // instead of making dump throw. The dumped string is a temporary that lasts until
  // DocumentFromTree has returned, so the tree may refer to it.
  return DocumentFromTree(persist::JsonTree(j.dump(-1, ' ', false, json::error_handler_t::replace)));
}

namespace {

// Owners come from outside: an object owning itself, or a ring of owners, would send every walk up
// from a part to its macro round for ever. Each chain is followed once (linear in the objects).
void CheckOwners(const ObjectList& objects, const Reader& where) {
  // A walk from an object without an owner could only repeat the walk of an owned object with its
  // ref (the first one holds the ref's owner): most objects have none and start no walk.
  bool owned = false;
  for (const Object& o : objects) owned = owned || o.owner.value() != 0;
  if (!owned) return;
  std::unordered_map<std::int64_t, std::int64_t> ownerOf;
  ownerOf.reserve(objects.size());
  // emplace keeps the first entry, so of two objects with the same ref the first one's owner
  // counts.
  for (const Object& o : objects) ownerOf.emplace(o.ref.value(), o.owner.value());
  // kOpen is a ref on the chain being walked, kDone one whose chain is known to end. Meeting an
  // open ref again means a ring; meeting a done one ends the walk early.
  enum class Mark { kOpen, kDone };
  std::unordered_map<std::int64_t, Mark> marks;
  std::vector<std::int64_t> chain;
  for (const Object& o : objects) {
    if (o.owner.value() == 0) continue;
    chain.clear();
    for (std::int64_t r = o.ref.value(); r != 0;) {
      const auto mark = marks.find(r);
      if (mark != marks.end()) {
        // If 5 is owned by 7 and 7 by 5, the walk opens 5, then 7, and comes back to 5 while it is
        // open. The comparison only picks the wording, as an object that is its own owner is a
        // ring of one.
        if (mark->second == Mark::kOpen)
          where.Fail(r == ownerOf[r] ? "object " + std::to_string(r) + " owns itself"
                                     : "object " + std::to_string(r) + " owns itself through its parts");
        break;
      }
      marks.emplace(r, Mark::kOpen);
      chain.push_back(r);
      const auto owner = ownerOf.find(r);
      // An owner that is not among the objects ends the chain like no owner at all; it is not an
      // error here.
      r = owner == ownerOf.end() ? 0 : owner->second;
    }
    // Must follow the walk: if these refs stayed open, a second part of the same macro would be
    // taken for a ring.
    for (std::int64_t r : chain) marks[r] = Mark::kDone;
  }
}

}  // namespace

Document DocumentFromTree(const persist::JsonTree& tree) {
  const Reader r(tree);
  r.ExpectObject();
  // Comes before all other members, so that a foreign JSON file is told apart from a damaged
  // document. IsText is asked first because TextView is meant for a text.
  if (!r.Has("format") || !r["format"].IsText() || r["format"].TextView() != kDocumentFormat) {
    throw FileError("not a drafton document");
  }
  const Reader version = r["version"];
  // Only the exact version is read, neither older nor newer ones; a format change that keeps the
  // number must stay readable through optional members.
  if (!version.IsInteger() || version.Int64() != kDocumentVersion) {
    throw FileError("unsupported document version " + version.Shown() + " (this host reads version " +
                    std::to_string(kDocumentVersion) + ")");
  }
  Document doc;
  doc.ref = DocumentRef{r["ref"].Int()};
  doc.type = r["type"].Int();
  doc.hidden = r["hidden"].Bool();
  doc.sheet = SheetFromJson(r["sheet"]);
  doc.stamp = StampFromJson(r["stamp"]);
  if (r.Has("stampFonts")) doc.stampFonts = StampFromJson(r["stampFonts"]);
  if (r.Has("stampStyles")) doc.stampStyles = StampStylesFromJson(r["stampStyles"]);
  if (r.Has("roughness")) {
    const Reader rough = r["roughness"];
    // The fields are in the order of SheetRoughness, kind before bracketed, while the file has
    // bracketed first; reading by name keeps them apart.
    doc.roughness = SheetRoughness{rough["kind"].Int(), rough["bracketed"].Int(), rough["value"].Int()};
  }
  const Reader demand = r["technicalDemand"];
  if (!demand.IsNull()) doc.technicalDemand = DemandFromJson(demand);
  const Reader views = r["views"];
  for (std::size_t i = 0, n = views.ArraySize(); i < n; ++i) doc.views.push_back(ViewFromJson(views.At(i)));
  doc.currentView = ViewRef{r["currentView"].Int()};
  if (r.Has("currentLayer")) doc.currentLayer = r["currentLayer"].Int();
  if (r.Has("specificationLocked")) doc.spcLocked = r["specificationLocked"].Bool();
  if (r.Has("specificationStyle")) {
    const Reader style = r["specificationStyle"];
    doc.spcStyle = style["number"].Int();
    doc.spcStyleName = style["name"].Text();
  }
  const Reader objects = r["objects"];
  doc.objects.Reserve(objects.ArraySize());
  for (std::size_t i = 0, n = objects.ArraySize(); i < n; ++i) {
    doc.objects.Append(persist::ObjectFromJson(objects.At(i)));
  }
  // Waits until the whole list is read, because an owner may stand after its parts.
  CheckOwners(doc.objects, objects);
  const Reader attributes = r["attributes"];
  for (std::size_t i = 0, n = attributes.ArraySize(); i < n; ++i) {
    doc.attributes.push_back(AttributeFromJson(attributes.At(i)));
  }
  if (r.Has("groups")) {
    const Reader groups = r["groups"];
    for (std::size_t i = 0, n = groups.ArraySize(); i < n; ++i) doc.groups.push_back(GroupFromJson(groups.At(i)));
  }
  if (r.Has("part")) {
    // The part and the type must agree: other documents may not carry one.
    if (doc.type != dt::kDocPart3D) r["part"].Fail("a part in a document that is no 3D part");
    doc.part = persist::PartFromJson(r["part"]);
  } else if (doc.type == dt::kDocPart3D) {
    // A 3D document whose file has no part still gets one, so after reading its `part` is set and
    // holds the default planes.
    doc.part = Part3D::WithDefaultPlanes();
  }
  if (r.Has("layers")) {
    const Reader layers = r["layers"];
    for (std::size_t i = 0, n = layers.ArraySize(); i < n; ++i) {
      const Reader l = layers.At(i);
      // A missing colour becomes -1, the negative value that DocumentText leaves out again, so the
      // layer is written back as it was read.
      doc.layers.push_back({LayerRef{l["ref"].Int()}, l["number"].Int(), l["name"].Text(), l["state"].Int(),
                            l.Has("colour") ? l["colour"].Int() : -1});
    }
  }
  if (r.Has("curveStyles")) {
    const Reader styles = r["curveStyles"];
    for (std::size_t i = 0, n = styles.ArraySize(); i < n; ++i) {
      const Reader c = styles.At(i);
      // The dashes start empty and are filled below, since their number varies from style to
      // style; a style with an empty list is accepted.
      CurveStyle style{c["number"].Int(), persist::InstalledFile(c["library"].Text()), c["libraryNumber"].Int(), c["name"].Text(),
                       c["width"].Number(), {}};
      const Reader dashes = c["dashes"];
      for (std::size_t k = 0, m = dashes.ArraySize(); k < m; ++k) style.dashes.push_back(dashes.At(k).Number());
      doc.curveStyles.push_back(std::move(style));
    }
  }
  return doc;
}

}  // namespace host
