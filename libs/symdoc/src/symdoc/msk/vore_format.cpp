/*
 * Turns a list of assemblies into the bytes of the common style file and back. Writer and reader
 * walk the same nesting of assembly, style and layer, with each count ahead of its items, so a
 * field added or moved in one must be added or moved at the same place in the other. The reader
 * gives back a whole list or none at all.
 */
#include "symdoc/msk/vore_format.h"

#include <cmath>
#include <cstdint>

#include "libkit/archive.h"

namespace symdoc {
namespace {

void PutCount(libkit::ArchiveWriter& out, std::size_t n) { out.Int(static_cast<std::int32_t>(n)); }

std::string Bytes(const libkit::ArchiveWriter& out) { return {out.Data().begin(), out.Data().end()}; }

}  // namespace

std::string VoreString(const std::string& utf8) {
  libkit::ArchiveWriter out;
  out.Text(utf8);
  return Bytes(out);
}

std::string WriteVore(const MskAssemblyList& assemblies) {
  libkit::ArchiveWriter out;
  PutCount(out, assemblies.size());
  // One assembly "A" without styles is written as the count 1, the text A and the count 0.
  for (const CMskAssembly& a : assemblies) {
    out.Text(a.name);
    PutCount(out, a.styles.size());
    for (const CMskStyle& s : a.styles) {
      out.Text(s.name);
      PutCount(out, s.layers.size());
      for (const CMaterialEntry& e : s.layers) {
        out.Text(e.material);
        out.Real(e.thickness);
        out.Text(e.unit);
      }
    }
  }
  return Bytes(out);
}

std::optional<MskAssemblyList> ReadVore(std::string_view bytes, std::string* why) {
  libkit::ArchiveReader in(bytes);
  // why may be null. Each refusal returns nullopt, so the assemblies read up to that point are
  // dropped with the local list.
  auto refuse = [&](const std::string& reason) -> std::optional<MskAssemblyList> {
    if (why) *why = reason;
    return std::nullopt;
  };
  std::int32_t count = 0;
  if (!in.Int(count)) return refuse("the file is shorter than its assembly count");
  if (count <= 0) return refuse("the file holds no assembly");
  MskAssemblyList list;
  // Counts are not trusted for memory: the items grow as they are read, and the reading stops at the
  // end of the bytes.
  for (std::int32_t i = 0; i < count; ++i) {
    CMskAssembly a;
    std::int32_t styles = 0;
    if (!in.Text(a.name) || !in.Int(styles)) return refuse(in.Why());
    // A style or layer count of zero or below runs its loop no times and leaves an empty list;
    // only the assembly count is refused for it.
    for (std::int32_t j = 0; j < styles; ++j) {
      CMskStyle s;
      std::int32_t layers = 0;
      if (!in.Text(s.name) || !in.Int(layers)) return refuse(in.Why());
      for (std::int32_t k = 0; k < layers; ++k) {
        CMaterialEntry e;
        if (!in.Text(e.material) || !in.Real(e.thickness) || !in.Text(e.unit)) return refuse(in.Why());
        // A thickness that is no finite number would be drawn and summed into every leader's text.
        if (!std::isfinite(e.thickness)) return refuse("a layer thickness is no finite number");
        s.layers.push_back(std::move(e));
      }
      a.styles.push_back(std::move(s));
    }
    list.push_back(std::move(a));
  }
  return list;
}

}  // namespace symdoc
