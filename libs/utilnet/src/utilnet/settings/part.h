#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "utilnet/settings/system_prop.h"

// A section of systems ("Раздел систем"): its name and specification data, its element fragment
// libraries by kind, and its systems.

namespace utilnet {

struct CSpecStyle {
  std::int32_t number = 1;
  std::string name;

  CSpecStyle() = default;
  CSpecStyle(std::int32_t n, std::string text) : number(n), name(std::move(text)) {}
  void Serialize(Archive& ar);
  bool operator==(const CSpecStyle&) const = default;
};

struct CPartCommon {
  TreeItem treeItem = 0;    // not stored
  TreeItem itemCommon = 0;  // not stored
  std::string name;
  std::vector<CSpecStyle> specStyles;
  std::int32_t prefixInPosition = 0;
  double lengthPercent = 10.0;
  std::int32_t posAttr = 16;
  std::int32_t comment1Attr = 27;
  std::int32_t comment2Attr = 28;

  void SetDefaults() { *this = CPartCommon(); }
  // Copies every member but the name.
  void Assign(const CPartCommon& other);
  std::optional<CSpecStyle> FindSpecStyle(int number) const;
  void Serialize(Archive& ar);
  bool operator==(const CPartCommon&) const = default;
};

// Library file names relative to the library folder, each starting with a backslash.
struct CPartLibs {
  TreeItem treeItem = 0;  // not stored
  std::array<std::vector<std::string>, kKindCount> lists;  // kind slot order
  std::array<std::int32_t, kKindCount> current{};          // curEquipment, curSegmentLib, ...

  std::vector<std::string>& GetLibs(int kind) { return lists[static_cast<std::size_t>(KindSlot(kind))]; }
  void Clear();
  // Appends the name to the list when folder + name exists; whether it did.
  static bool AddIfExists(std::vector<std::string>& list, const std::string& folder, const std::string& name);
  // The built-in list of the first four sections.
  void SetDefaultLibs(const std::string& folder);
  void Serialize(Archive& ar);
  bool operator==(const CPartLibs&) const = default;
};

struct CPart {
  TreeItem itemCurSystem = 0;  // not stored
  TreeItem itemSystems = 0;    // not stored
  CPartCommon common;
  CPartLibs libs;
  std::int32_t curSystem = 0;
  std::vector<CSystemProp> systems;

  // Copies every member but the common name, which stays the target's (whoever copies a section
  // names it afterwards). Plain copying copies everything.
  void Assign(const CPart& other);

  int FindSystem(const std::string& name) const;
  void Serialize(Archive& ar);
  bool operator==(const CPart&) const = default;
};

}  // namespace utilnet
