#include "persist/document_json.h"

#include <charconv>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "persist/hex_text.h"
#include "persist/json_reader.h"
#include "persist/object_json.h"
#include "platform/codepage.h"

namespace host {
namespace {

using nlohmann::json;
using persist::Reader;
using persist::WriteNumber;
using persist::WritePoint;

// A standard format keeps three bytes of the format union; a user format (or anything else found in
// those 16 bytes) keeps its two doubles, so the record comes back byte for byte.
bool HoldsUserFormat(const Document& doc) {
  if (doc.type == dt::kDocSheetUser) return true;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&doc.sheet.format);
  for (std::size_t i = 3; i < sizeof(dt::SheetFormat); ++i) {
    if (bytes[i] != 0) return true;
  }
  return false;
}

json SheetToJson(const Document& doc) {
  const std::int32_t styleNumber = doc.sheet.styleNumber;  // copied: the packed field is not aligned
  json sheet = {{"styleLibrary", platform::GetFixedCp1251(doc.sheet.styleLibrary, sizeof doc.sheet.styleLibrary)},
                {"styleNumber", styleNumber}};
  if (HoldsUserFormat(doc)) {
    sheet["user"] = {{"width", WriteNumber(doc.sheet.format.user.width)},
                     {"height", WriteNumber(doc.sheet.format.user.height)}};
  } else {
    const auto& f = doc.sheet.format.standard;
    const int format = f.format, multiplicity = f.multiplicity, orientation = f.orientation;
    sheet["standard"] = {{"format", format}, {"multiplicity", multiplicity}, {"orientation", orientation}};
  }
  return sheet;
}

dt::SheetParam SheetFromJson(const Reader& r) {
  dt::SheetParam sheet;
  dt::ZeroRecord(sheet);
  // The name may fill all 255 bytes of its field, with no terminating zero.
  const Reader library = r["styleLibrary"];
  const std::string bytes = platform::ToCp1251(library.Text());
  if (bytes.size() > sizeof sheet.styleLibrary) library.Fail("longer than 255 characters");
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

json StampToJson(const std::map<int, std::string>& stamp) {
  json out = json::object();
  for (const auto& [cell, text] : stamp) out[std::to_string(cell)] = text;
  return out;
}

// A map keyed by title-block cell numbers, each value read by `value`.
template <typename T, typename Read>
std::map<int, T> CellMapFromJson(const Reader& r, Read value) {
  r.ExpectObject();
  std::map<int, T> cells;
  for (auto it = r.value().begin(); it != r.value().end(); ++it) {
    const std::string& key = it.key();
    int cell = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), cell);
    if (ec != std::errc() || end != key.data() + key.size() || key.empty()) {
      r.Fail("\"" + key + "\" is not a cell number");
    }
    cells[cell] = value(Reader(it.value(), r.path() + "." + key));
  }
  return cells;
}

std::map<int, std::string> StampFromJson(const Reader& r) {
  return CellMapFromJson<std::string>(r, [](const Reader& v) { return v.Text(); });
}

json StampStylesToJson(const std::map<int, int>& styles) {
  json out = json::object();
  for (const auto& [cell, style] : styles) out[std::to_string(cell)] = style;
  return out;
}

std::map<int, int> StampStylesFromJson(const Reader& r) {
  return CellMapFromJson<int>(r, [](const Reader& v) { return v.Int(); });
}

json DemandToJson(const TechnicalDemandData& d) {
  json placement = json::array();
  for (const auto& [a, b] : d.placement) placement.push_back(json::array({WritePoint(a), WritePoint(b)}));
  return {{"ref", d.ref.value()}, {"lines", persist::LinesToJson(d.lines)}, {"placement", placement}};
}

TechnicalDemandData DemandFromJson(const Reader& r) {
  TechnicalDemandData d;
  d.ref = ObjectRef{r["ref"].Int()};
  d.lines = persist::LinesFromJson(r["lines"]);
  const Reader placement = r["placement"];
  for (std::size_t i = 0, n = placement.ArraySize(); i < n; ++i) {
    const Reader rect = placement.At(i);
    if (rect.ArraySize() != 2) rect.Fail("expected two corner points");
    d.placement.emplace_back(rect.At(0).Point(), rect.At(1).Point());
  }
  return d;
}

json ViewToJson(const View& v) {
  json out = {{"ref", v.ref.value()},
              {"number", v.number},
              {"x", WriteNumber(v.x)},
              {"y", WriteNumber(v.y)},
              {"scale", WriteNumber(v.scale)},
              {"angle", WriteNumber(v.angle)},
              {"state", v.state},
              {"name", v.name}};
  // Only a view that was given a colour says so: older documents read and write as they were.
  if (v.colour != 0) out["colour"] = v.colour;
  return out;
}

View ViewFromJson(const Reader& r) {
  View v{ViewRef{r["ref"].Int()}, r["number"].Int(), r["x"].Number(),   r["y"].Number(),
         r["scale"].Number(),     r["angle"].Number(), r["state"].Int(), r["name"].Text()};
  if (r.Has("colour")) v.colour = r["colour"].Int();
  return v;
}

json AttributeToJson(const Attribute& a) {
  json out = {{"ref", a.ref.value()},
              {"key", a.key},
              {"owner", a.owner.value()},
              {"typeLibrary", a.typeLibrary},
              {"password", a.password},
              {"rows", a.rows}};
  // Written only by attributes that have them, so older files and others stay as they were.
  if (a.keys != std::array<std::int32_t, 4>{} || a.rowSize > 0) out["keys"] = a.keys;
  if (!a.raw.empty()) out["raw"] = persist::HexOf(std::vector<std::uint8_t>(a.raw.begin(), a.raw.end()));
  if (a.rowSize > 0) {
    json data = json::array();
    for (const auto& row : a.data) data.push_back(persist::HexOf(row));
    out["rowSize"] = a.rowSize;
    out["columnFlags"] = persist::HexOf(a.columnFlags);
    out["data"] = data;
  }
  return out;
}

Attribute AttributeFromJson(const Reader& r) {
  Attribute a;
  a.ref = AttributeRef{r["ref"].Int()};
  a.key = r["key"].Int64();
  a.owner = ObjectRef{r["owner"].Int()};
  a.typeLibrary = r["typeLibrary"].Text();
  a.password = r["password"].Text();
  const Reader rows = r["rows"];
  for (std::size_t i = 0, n = rows.ArraySize(); i < n; ++i) {
    const Reader row = rows.At(i);
    std::vector<std::string> cells;
    for (std::size_t j = 0, m = row.ArraySize(); j < m; ++j) cells.push_back(row.At(j).Text());
    a.rows.push_back(std::move(cells));
  }
  if (r.Has("keys")) {
    const Reader keys = r["keys"];
    for (std::size_t i = 0; i < a.keys.size() && i < keys.ArraySize(); ++i) a.keys[i] = keys.At(i).Int();
  }
  if (r.Has("raw")) {
    const std::vector<std::uint8_t> raw = persist::BytesOfHex(r["raw"]);
    a.raw.assign(raw.begin(), raw.end());
  }
  if (r.Has("rowSize")) {
    a.rowSize = r["rowSize"].Int();
    a.columnFlags = persist::BytesOfHex(r["columnFlags"]);
    const Reader data = r["data"];
    for (std::size_t i = 0, n = data.ArraySize(); i < n; ++i) {
      std::vector<std::uint8_t> row = persist::BytesOfHex(data.At(i));
      if (static_cast<int>(row.size()) != a.rowSize) data.At(i).Fail("a row of another size");
      a.data.push_back(std::move(row));
    }
  }
  return a;
}

json GroupToJson(const Document::StoredGroup& g) {
  json objects = json::array();
  for (ObjectRef o : g.objects) objects.push_back(o.value());
  return {{"ref", g.ref.value()}, {"objects", objects}};
}

Document::StoredGroup GroupFromJson(const Reader& r) {
  Document::StoredGroup g;
  g.ref = GroupRef{r["ref"].Int()};
  const Reader objects = r["objects"];
  for (std::size_t i = 0, n = objects.ArraySize(); i < n; ++i) g.objects.push_back(ObjectRef{objects.At(i).Int()});
  return g;
}

}  // namespace

json DocumentToJson(const Document& doc) {
  json objects = json::array();
  for (const auto& o : doc.objects) objects.push_back(persist::ObjectToJson(o));
  json views = json::array();
  for (const auto& v : doc.views) views.push_back(ViewToJson(v));
  json attributes = json::array();
  for (const auto& a : doc.attributes) attributes.push_back(AttributeToJson(a));
  json groups = json::array();
  for (const auto& g : doc.groups) groups.push_back(GroupToJson(g));
  json layers = json::array();
  for (const auto& l : doc.layers)
    layers.push_back({{"ref", l.ref.value()}, {"number", l.number}, {"name", l.name}, {"state", l.state}});
  json curveStyles = json::array();
  for (const auto& c : doc.curveStyles)
    curveStyles.push_back({{"number", c.number}, {"library", c.library}, {"libraryNumber", c.libraryNumber},
                           {"name", c.name}, {"width", c.width}, {"dashes", c.dashes}});
  json out = {{"format", kDocumentFormat},
          {"version", kDocumentVersion},
          {"ref", doc.ref.value()},
          {"type", doc.type},
          {"hidden", doc.hidden},
          {"sheet", SheetToJson(doc)},
          {"stamp", StampToJson(doc.stamp)},
          {"technicalDemand", doc.technicalDemand ? DemandToJson(*doc.technicalDemand) : json(nullptr)},
          {"views", views},
          {"currentView", doc.currentView.value()},
          {"objects", objects},
          {"attributes", attributes}};
  // Written only when the document has them, so documents without them read as they always did.
  if (!groups.empty()) out["groups"] = groups;
  if (!layers.empty()) out["layers"] = layers;
  if (!curveStyles.empty()) out["curveStyles"] = curveStyles;
  if (!doc.stampStyles.empty()) out["stampStyles"] = StampStylesToJson(doc.stampStyles);
  return out;
}

namespace {

// Owners come from outside: an object owning itself, or a ring of owners, would send every walk up
// from a part to its macro round for ever. Each chain is followed once (linear in the objects).
void CheckOwners(const ObjectList& objects, const Reader& where) {
  std::unordered_map<std::int64_t, std::int64_t> ownerOf;
  for (const Object& o : objects) ownerOf.emplace(o.ref.value(), o.owner.value());
  enum class Mark { kOpen, kDone };
  std::unordered_map<std::int64_t, Mark> marks;
  for (const Object& o : objects) {
    std::vector<std::int64_t> chain;
    for (std::int64_t r = o.ref.value(); r != 0;) {
      const auto mark = marks.find(r);
      if (mark != marks.end()) {
        if (mark->second == Mark::kOpen)
          where.Fail(r == ownerOf[r] ? "object " + std::to_string(r) + " owns itself"
                                     : "object " + std::to_string(r) + " owns itself through its parts");
        break;
      }
      marks.emplace(r, Mark::kOpen);
      chain.push_back(r);
      const auto owner = ownerOf.find(r);
      r = owner == ownerOf.end() ? 0 : owner->second;
    }
    for (std::int64_t r : chain) marks[r] = Mark::kDone;
  }
}

}  // namespace

Document DocumentFromJson(const json& j) {
  const Reader r(j, "");
  r.ExpectObject();
  if (!r.Has("format") || !r["format"].value().is_string() || r["format"].Text() != kDocumentFormat) {
    throw FileError("not a drafton document");
  }
  const Reader version = r["version"];
  if (!version.value().is_number_integer() || version.Int64() != kDocumentVersion) {
    throw FileError("unsupported document version " + version.value().dump() + " (this host reads version " +
                    std::to_string(kDocumentVersion) + ")");
  }
  Document doc;
  doc.ref = DocumentRef{r["ref"].Int()};
  doc.type = r["type"].Int();
  doc.hidden = r["hidden"].Bool();
  doc.sheet = SheetFromJson(r["sheet"]);
  doc.stamp = StampFromJson(r["stamp"]);
  if (r.Has("stampStyles")) doc.stampStyles = StampStylesFromJson(r["stampStyles"]);
  const Reader demand = r["technicalDemand"];
  if (!demand.value().is_null()) doc.technicalDemand = DemandFromJson(demand);
  const Reader views = r["views"];
  for (std::size_t i = 0, n = views.ArraySize(); i < n; ++i) doc.views.push_back(ViewFromJson(views.At(i)));
  doc.currentView = ViewRef{r["currentView"].Int()};
  const Reader objects = r["objects"];
  for (std::size_t i = 0, n = objects.ArraySize(); i < n; ++i) {
    doc.objects.Append(persist::ObjectFromJson(objects.At(i)));
  }
  CheckOwners(doc.objects, objects);
  const Reader attributes = r["attributes"];
  for (std::size_t i = 0, n = attributes.ArraySize(); i < n; ++i) {
    doc.attributes.push_back(AttributeFromJson(attributes.At(i)));
  }
  if (r.Has("groups")) {
    const Reader groups = r["groups"];
    for (std::size_t i = 0, n = groups.ArraySize(); i < n; ++i) doc.groups.push_back(GroupFromJson(groups.At(i)));
  }
  if (r.Has("layers")) {
    const Reader layers = r["layers"];
    for (std::size_t i = 0, n = layers.ArraySize(); i < n; ++i) {
      const Reader l = layers.At(i);
      doc.layers.push_back({LayerRef{l["ref"].Int()}, l["number"].Int(), l["name"].Text(), l["state"].Int()});
    }
  }
  if (r.Has("curveStyles")) {
    const Reader styles = r["curveStyles"];
    for (std::size_t i = 0, n = styles.ArraySize(); i < n; ++i) {
      const Reader c = styles.At(i);
      CurveStyle style{c["number"].Int(), c["library"].Text(), c["libraryNumber"].Int(), c["name"].Text(),
                       c["width"].Number(), {}};
      const Reader dashes = c["dashes"];
      for (std::size_t k = 0, m = dashes.ArraySize(); k < m; ++k) style.dashes.push_back(dashes.At(k).Number());
      doc.curveStyles.push_back(std::move(style));
    }
  }
  return doc;
}

}  // namespace host
