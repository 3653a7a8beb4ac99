// A chosen catalogue element's database (its QVB text) of any bytes through the element reader, with
// the element's values the catalogue hands over. The first byte picks a segment or an element; the
// bytes up to the first zero byte are the database, each later zero-ended piece one value (no zero
// byte: the catalogue gave none). Properties: every read ends and throws nothing; a read of the
// database again from the bytes it was read from gives the same result.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "utilnet/items/base_par.h"
#include "utilnet/items/catalogue_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool segment = data[0] & 1;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t zero = bytes.find('\0');
  std::optional<std::vector<std::string>> values;
  if (zero != std::string::npos) {
    values.emplace();
    std::size_t at = zero + 1;
    while (at <= bytes.size() && values->size() < 64) {
      std::size_t end = bytes.find('\0', at);
      if (end == std::string::npos) end = bytes.size();
      values->push_back(bytes.substr(at, end - at));
      at = end + 1;
    }
  }
  const std::string database = bytes.substr(0, zero);
  const auto read = [&](utilnet::CBasePar& block) {
    std::istringstream in(database);
    utilnet::IniReader reader;
    reader.Read(in);
    reader.CollectSections("SPECIFICATION_");
    return utilnet::ReadCatalogueDatabase(reader, segment, values ? &*values : nullptr, block);
  };
  utilnet::CBasePar first, second;
  const utilnet::CatalogueRead result = read(first);
  if (read(second) != result) std::abort();
  if (first.paramMap.params.size() != second.paramMap.params.size() ||
      first.specMap.bySpecStyle.size() != second.specMap.bySpecStyle.size())
    std::abort();
  if (values)
    for (const std::string& value : *values) utilnet::BuildColumnText(value, *values);
  return 0;
}
