#pragma once

#include <string>
#include <vector>

namespace symdoc {

// One layer of a multilayer style.
struct CMaterialEntry {
  std::string material;
  double thickness = 0;
  std::string unit;
  bool operator==(const CMaterialEntry&) const = default;
};

// A named multilayer style; the layers in drawing order.
struct CMskStyle {
  std::string name;
  std::vector<CMaterialEntry> layers;
  bool operator==(const CMskStyle&) const = default;
};

// An assembly kind (a wall, a floor, a roof) holding its styles.
struct CMskAssembly {
  std::string name;
  std::vector<CMskStyle> styles;
  bool operator==(const CMskAssembly&) const = default;
};

using MskAssemblyList = std::vector<CMskAssembly>;

// One material of the database and the thicknesses offered for it.
struct CMaterialRecord {
  std::string name;
  std::vector<double> values;
  bool operator==(const CMaterialRecord&) const = default;
};

// A material group.
struct CMaterialTable {
  std::string name;
  std::vector<CMaterialRecord> records;
  bool operator==(const CMaterialTable&) const = default;
};

using MaterialTableList = std::vector<CMaterialTable>;

// The first record of a name (exact, case-sensitive), nullptr when none.
template <class List>
auto* FindNamed(List& list, const std::string& name) {
  for (auto& item : list)
    if (item.name == name) return &item;
  return static_cast<decltype(&*list.begin())>(nullptr);
}

// Exchanges name and list of two records of one kind (moving an assembly, style or group up or down).
inline void SwapNamedLists(CMskAssembly& a, CMskAssembly& b) {
  std::swap(a.name, b.name);
  std::swap(a.styles, b.styles);
}
inline void SwapNamedLists(CMskStyle& a, CMskStyle& b) {
  std::swap(a.name, b.name);
  std::swap(a.layers, b.layers);
}
inline void SwapNamedLists(CMaterialTable& a, CMaterialTable& b) {
  std::swap(a.name, b.name);
  std::swap(a.records, b.records);
}

}  // namespace symdoc
