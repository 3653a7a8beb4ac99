// The specification variants of a cable from its catalogue database: the input's first line is the
// cable's data section and mark ("section|mark"), the rest the database beside the cable's fragment
// library. Properties: every read ends; the cable's catalogue row always carries its mark; every
// variant names a style library (the library's own with style 900 when the catalogue names none), is
// filled by position, and holds no more columns and no longer texts than the database's lines can
// give; the variant of a cable without catalogue data is the fixed one.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/grouplines/cable_spec_variants.h"
#include "dadezuvo/grouplines/cable_specs.h"
#include "fuzzing/scratch_file.h"
#include "host/testing/fuzz_document.h"

namespace {

using namespace dadezuvo;

constexpr const char* kOwnStyles = "own.lyt";
constexpr int kOwnStyle = 900;

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The binding completes the style libraries' paths in the host's folder; bound once, no document.
  static const bool bound = [] {
    host::testing::PrepareFuzzHost(fuzzing::ScratchFolder().string());
    return static_cast<bool>(appbase::GetDraftonObject());
  }();
  (void)bound;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string head = input.substr(0, lineEnd);
  const std::size_t bar = head.find('|');
  CCableSource source;
  source.section = head.substr(0, bar);
  const std::string mark = bar == std::string::npos ? std::string() : head.substr(bar + 1);
  const std::string rest = lineEnd < input.size() ? input.substr(lineEnd + 1) : std::string();
  std::filesystem::create_directories(fuzzing::ScratchFolder() / "Cables");
  fuzzing::WriteScratch("Cables/cables.qvb", reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
  source.library = (fuzzing::ScratchFolder() / "Cables.lfr").string();

  const std::vector<std::string> record = CableRecordOf(source, mark);
  if (record.size() <= static_cast<std::size_t>(kCableMarkColumn) || record[kCableMarkColumn] != mark) std::abort();
  std::size_t longestField = 0;
  for (const std::string& field : record) longestField = std::max(longestField, field.size());

  const std::size_t lines = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
  const std::vector<CCableSpecVariant> variants = CatalogueCableVariants(source, mark, kOwnStyles);
  if (variants.size() > lines) std::abort();
  for (const CCableSpecVariant& v : variants) {
    const bool own = v.library == kOwnStyles;
    if (!own && !EndsWith(v.library, ".lyt")) std::abort();
    if (own && v.style != kOwnStyle) std::abort();
    if (!v.byPosition || v.columns.size() > lines) std::abort();
    // A formula's text grows by at most one field per character: "A0A0A0..." is the worst.
    for (const auto& [column, text] : v.columns)
      if (text.size() > rest.size() * (longestField + 1)) std::abort();
    CompleteStyleLibrary(v.library);
  }

  const CCableSpecVariant fixed = DefaultCableVariant(kOwnStyles, mark);
  if (fixed.style != kOwnStyle || fixed.section != kCableSpecSection || fixed.byPosition || fixed.columns.size() != 3)
    std::abort();
  return 0;
}
