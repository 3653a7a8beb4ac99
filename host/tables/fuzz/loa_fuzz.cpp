// Text tables (.loa): any bytes parse or are refused; a parsed table reads through a relation of every
// field kind, and the input's tail serves as statement and condition.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/loa_parser.h"
#include "tables/relation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  // "\x01" splits the table from a statement and a condition.
  const std::size_t cut = all.find('\x01');
  const std::string_view bytes = all.substr(0, cut);
  std::string_view rest = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
  const std::size_t cut2 = rest.find('\x01');
  const std::string_view statement = rest.substr(0, cut2);
  const std::string_view condition = cut2 == std::string_view::npos ? std::string_view() : rest.substr(cut2 + 1);

  tables::LoaError error;
  const auto table = tables::ParseLoa(bytes, &error);
  if (!table) return 0;
  tables::Relation relation(table);
  relation.AddReal("a", 4);
  relation.AddReal("b", 8);
  relation.AddInt("c", 2);
  relation.AddInt("d", 4);
  relation.AddText("e", 16);
  relation.EndDeclaration();
  if (!relation.RunStatement(statement)) relation.RunStatement("");
  relation.SetCondition(condition);
  std::vector<std::byte> record(relation.RecordSize());
  for (int n = 0; n < 10000 && relation.Read(record) > 0; ++n) {
  }
  return 0;
}
