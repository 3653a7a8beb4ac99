#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "utilnet/settings/catalogue_maps.h"
#include "utilnet/settings/display_style.h"

// One engineering system of a section: its name and code, layers, line styles by line state, and
// the catalogue parameters and specification texts new elements of each kind start from.

namespace utilnet {

using TreeItem = std::uintptr_t;  // the settings sheet's tree item showing a record; 0 none

struct CLayerProp {
  std::int32_t number = 0;
  std::int32_t colour = 0;  // Windows RGB: red in the low byte
  std::string name;

  CLayerProp() = default;
  CLayerProp(std::int32_t n, std::int32_t c, std::string text) : number(n), colour(c), name(std::move(text)) {}
  void Serialize(Archive& ar);
  bool operator==(const CLayerProp&) const = default;
};

struct CSysLayers {
  TreeItem treeItem = 0;  // not stored
  CLayerProp segmentLayer;
  CLayerProp elementLayer;
  CLayerProp annotationLayer;

  CSysLayers() = default;
  CSysLayers(const CLayerProp& segments, const CLayerProp& elements, const CLayerProp& annotations)
      : segmentLayer(segments), elementLayer(elements), annotationLayer(annotations) {}
  void Serialize(Archive& ar);
  bool operator==(const CSysLayers&) const = default;
};

struct CSysCommon {
  TreeItem treeItem = 0;    // not stored
  TreeItem itemCommon = 0;  // not stored
  std::string name;
  std::string prefix;
  std::string comment;
  std::int32_t orderNumber = 0;
  bool flag = false;
  std::int32_t number = 0;

  CSysCommon() = default;
  CSysCommon(std::string n, std::string p, std::string c, std::int32_t order, bool f, std::int32_t num)
      : name(std::move(n)), prefix(std::move(p)), comment(std::move(c)), orderNumber(order), flag(f), number(num) {}
  void Serialize(Archive& ar);
  bool operator==(const CSysCommon&) const = default;
};

// The display style of a line state: 1 existing, 2 hidden, 3 dismantled, anything else designed.
struct CSysStyles {
  TreeItem treeItem = 0;  // not stored
  std::int32_t curState = 0;  // not stored
  CDisplayStyle designed;
  CDisplayStyle existing;
  CDisplayStyle hidden;
  CDisplayStyle dismantled;
  std::string text1;
  std::string text2;
  double riserDiameter = 5.0;  // not stored

  CSysStyles() = default;
  CSysStyles(const CDisplayStyle& d, const CDisplayStyle& e, const CDisplayStyle& h, const CDisplayStyle& m,
             double riser)
      : designed(d), existing(e), hidden(h), dismantled(m), riserDiameter(riser) {}
  const CDisplayStyle& ForState(int state) const;
  CDisplayStyle GetCurrentDisplayStyle() const { return ForState(curState); }
  void Serialize(Archive& ar);
  bool operator==(const CSysStyles&) const = default;
};

struct CSystemProp {
  CSysCommon common;
  CSysLayers layers;
  CSysStyles styles;
  std::array<CParamMap, kKindCount> paramMaps;
  std::array<CSpcMap, kKindCount> spcMaps;
  std::int32_t displayMode = kGeneratricesWithAxis;

  CSystemProp() = default;
  explicit CSystemProp(const std::string& name) { common.name = name; }
  CSystemProp(const CSysCommon& c, const CSysLayers& l, const CSysStyles& s) : common(c), layers(l), styles(s) {}

  CParamMap& GetParamMap(int kind) { return paramMaps[static_cast<std::size_t>(KindSlot(kind))]; }
  CSpcMap& GetSpcMap(int kind) { return spcMaps[static_cast<std::size_t>(KindSlot(kind))]; }
  // 2 the segments' layer, 20 or 21 the annotations', anything else the elements'.
  CLayerProp GetLayer(int objectType) const;
  CDisplayStyle GetDisplayStyle(int lineState) const { return styles.ForState(lineState); }
  void Serialize(Archive& ar);
  bool operator==(const CSystemProp&) const = default;
};

}  // namespace utilnet
