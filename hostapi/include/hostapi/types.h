#pragma once

#include <cstdint>

namespace dt {

// Every host object, document, view, group, array, iterator, table and process has a 32-bit reference;
// 0 means none or failure. References are never reused within a run.
using reference = std::int32_t;

// Object types reported by GetObjParam/ObjectType and accepted by iterators (0 = any object).
enum ObjectTypeCode : int {
  ALL_OBJ = 0,
  LINESEG_OBJ = 1,
  CIRCLE_OBJ = 2,
  ARC_OBJ = 3,
  TEXT_OBJ = 4,
  POINT_OBJ = 5,
  HATCH_OBJ = 7,
  LDIMENSION_OBJ = 9,
  ADIMENSION_OBJ = 10,
  DDIMENSION_OBJ = 13,
  RDIMENSION_OBJ = 14,
  ARCDIMENSION_OBJ = 15,
  LEADER_OBJ = 16,
  CONNECTION_MARK_OBJ = 20,  // a library's temporary mark of an open connection: a point with a style
  POSLEADER_OBJ = 21,
  BEZIER_OBJ = 24,
  CONTOUR_OBJ = 26,
  MACRO_OBJ = 27,
  POLYLINE_OBJ = 28,
  RECTANGLE_OBJ = 35,  // a rectangle (the automation's document 3): a closed polyline of four corners until cut
  ELLIPSE_OBJ = 29,
  ELLIPSE_ARC_OBJ = 30,
  AUXLINE_OBJ = 31,
  SIGN_OBJ = 40,
  LEVEL_MARK_OBJ = 41,
  PARAGRAPH_OBJ = 32,
  VIEW_OBJ = 60,
  SPECIFICATION_OBJ = 80,
  GROUP_OBJ = 129,  // a group kept in the document
  TECHNICAL_DEMAND_OBJ = 61,
  STAMP_OBJ = 62,
};

// Steps of MoveIterator and MoveAttrIterator.
inline constexpr int kFirstObject = 70;
inline constexpr int kNextObject = 78;

// Line styles.
inline constexpr int kStyleMain = 1;
inline constexpr int kStyleThin = 2;
inline constexpr int kStyleAxis = 3;
inline constexpr int kStyleHidden = 4;
inline constexpr int kStylePointMark = 5;
inline constexpr int kStyleBreak = 11;  // break lines: thin and solid

// Document types (byte 1 of DocumentRecord).
inline constexpr int kDocSheetStandard = 1;
inline constexpr int kDocSheetUser = 2;
inline constexpr int kDocFragment = 3;
inline constexpr int kDocSpecification = 4;
inline constexpr int kDocPart3D = 5;

// Host folder kinds for FullPathOf.
inline constexpr int kFolderRoot = 0;
inline constexpr int kFolderLibs = 1;
inline constexpr int kFolderTemplates = 2;
inline constexpr int kFolderSettings = 3;

}  // namespace dt
