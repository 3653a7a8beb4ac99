#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"
#include "utilnet/items/guid.h"
#include "utilnet/items/point_2d.h"
#include "utilnet/settings/lib_param.h"

// The parameters every item stores with its macro object: identity, the catalogue choice and its
// maps, section, system and line state with the line styles that follow from them, the
// specification and fill flags, the projection, the base point and angle. Its archive form begins
// every parameter block the library writes.

namespace utilnet {

class CBasePar {
 public:
  CBasePar() = default;
  virtual ~CBasePar() = default;
  CBasePar(const CBasePar&) = default;
  CBasePar& operator=(const CBasePar&) = default;

  Guid id;
  std::string displayName;
  std::string elementRef;  // library path, '|', element name ending in the view number 01..10
  CDisplayStyle libraryStyle;
  CDisplayStyle documentStyle;
  std::int32_t lineState = kDesigned;
  CParamMap paramMap;
  CSpcMap specMap;
  std::uint8_t includeInSpec = 1;
  std::uint8_t backgroundFill = 1;
  std::int32_t projection = 1;
  std::uint8_t simplified = 0;
  C2DPoint basePoint;
  double angle = 0;
  std::string sectionName;
  std::string systemName;
  std::string libraryName;
  std::string elementName;
  std::string controlParam;

  virtual void Serialize(Archive& ar);
  virtual int GetKind() const { return 0; }
  virtual void ReadDisplayName();
  // Section, system, line state and styles from the current settings; false (nothing changed)
  // when the settings hold no current system.
  virtual bool TakeCurrentSystem();
  virtual void NewId();
  virtual void MoveBy(const coord& offset);
  virtual void RotateAbout(const coord& center, double angle);
  virtual void ScaleAbout(const coord& center, const coord& factors);
  virtual void TransformBy(const coord& offset, const coord& center, const coord& factors, double angle);
  virtual void MirrorAbout(const coord& a, const coord& b);
  virtual void AfterTransform() {}

  void ResetFromSettings();
  // Copies every field but id and the two display styles.
  void Assign(const CBasePar& other);
  // The display style of lineState in the block's own section and system; null (styles unchanged)
  // when either is gone.
  CSystemProp* ReloadDisplayStyle();
  void ResolveStyles();
  // Restyles a drawn primitive of a fragment: the host's styles 1 (main), 3 (axis) and 7 become the
  // block's generatrix, axis and single-line styles; other styles and other objects stay.
  void ApplyStyles(dt::reference object) const;

  int ViewNumber() const;
  bool IsSimplifiedView() const;
  bool SetViewNumber(int n);
  bool UpdateViewNumber();
  bool ParseViewNumber();
  // The scale of the view holding the object (0: the current view); 1 when there is none.
  static double ViewScale(dt::reference object);
};

}  // namespace utilnet
