#pragma once

#include <cstddef>
#include <cstdint>

// Records the library keeps in documents and hands to the host. Their layouts are file formats:
// packed, little-endian, checked below field by field.

namespace vent {

inline constexpr int kTextField = 255;
inline constexpr int kSignaturePairs = 6;

#pragma pack(push, 1)

// Project settings: the block of the configuration that also travels in each document.
struct ProjectSettings {
  char projectsFolder[kTextField];
  char database[kTextField];  // the system's catalogue database, without ".pbd"
  char designation[kTextField];
  char section[kTextField];
  char object[kTextField];
  char building[kTextField];
  char furtherText[kTextField];
  std::int32_t stage;
  char organisation[kTextField];
  char signatures[kSignaturePairs * 2][kTextField];  // position, then surname, of each pair
};

// One row of the view-records attribute: what a host view of the sheet shows.
struct ViewRecord {
  std::int32_t sheetRef;  // the current sheet object's reference; 0 in a fragment
  std::int32_t viewNumber;
  char systemText[kTextField];
  double firstValue;  // plan: level; section: angle
  std::int32_t systemKind;  // -1: no system
  std::int32_t systemNumber;
  std::int32_t sectionValue;
  std::int32_t sectionFlag;  // 0 plan view
  std::int32_t baseView;
  double secondValue;  // section: its coefficient
  std::uint8_t keptA[12];
  float sectionA;
  float sectionB;
  std::uint8_t keptB[8];
};

// One row of the database table of a document.
struct DatabaseRow {
  char name[kTextField];  // file name without folder and ".pbd"
  char path[kTextField];  // without ".pbd"
};

// The row of the document-kind attribute.
struct DocKindRow {
  char name[kTextField];
  std::int32_t kind;  // 0 model, 1 plan, 2 axonometric scheme, 3 specification
  std::uint8_t kept[8];
};

// The host's parameters of a view.
struct ViewParams {
  std::int16_t state;
  std::int32_t extra;
  char name[128];
};

// The host's elliptic arc and ellipse records.
struct EllipticArcRecord {
  double cx, cy, semiX, semiY, rotation, startAngle, endAngle;
  std::int16_t direction;  // 1 counter-clockwise, -1 clockwise; 0 counts as 1
  std::int16_t lineStyle;
};

struct EllipseRecord {
  double cx, cy, semiX, semiY, rotation;
  std::int16_t lineStyle;
  std::uint8_t padding[2];
};

#pragma pack(pop)

static_assert(sizeof(ProjectSettings) == 5104);
static_assert(offsetof(ProjectSettings, database) == 255);
static_assert(offsetof(ProjectSettings, furtherText) == 1530);
static_assert(offsetof(ProjectSettings, stage) == 1785);
static_assert(offsetof(ProjectSettings, organisation) == 1789);
static_assert(offsetof(ProjectSettings, signatures) == 2044);

static_assert(sizeof(ViewRecord) == 327);
static_assert(offsetof(ViewRecord, systemText) == 8);
static_assert(offsetof(ViewRecord, firstValue) == 263);
static_assert(offsetof(ViewRecord, systemKind) == 271);
// The kinds of system a view record names.
inline constexpr std::int32_t kSystemNone = -1;
inline constexpr std::int32_t kSystemExhaust = 0;
inline constexpr std::int32_t kSystemSupply = 1;
static_assert(offsetof(ViewRecord, sectionValue) == 279);
static_assert(offsetof(ViewRecord, sectionFlag) == 283);
static_assert(offsetof(ViewRecord, baseView) == 287);
static_assert(offsetof(ViewRecord, secondValue) == 291);
static_assert(offsetof(ViewRecord, keptA) == 299);
static_assert(offsetof(ViewRecord, sectionA) == 311);
static_assert(offsetof(ViewRecord, sectionB) == 315);
static_assert(offsetof(ViewRecord, keptB) == 319);

static_assert(sizeof(DatabaseRow) == 510);
static_assert(sizeof(DocKindRow) == 267);
static_assert(offsetof(DocKindRow, kind) == 255);

static_assert(sizeof(ViewParams) == 134);
static_assert(offsetof(ViewParams, extra) == 2);
static_assert(offsetof(ViewParams, name) == 6);

static_assert(sizeof(EllipticArcRecord) == 60);
static_assert(offsetof(EllipticArcRecord, direction) == 56);
static_assert(sizeof(EllipseRecord) == 44);

// The attributes the library keeps: type number, keys, columns in use and row size. The host
// takes the creation record's column flags and row buffer as arguments.
struct AttributeSpec {
  double typeNumber;
  std::int32_t keys[3];
  int columns;
  int rowSize;
};

inline constexpr AttributeSpec kProjectSettingsAttr{122144853040.0, {10, 20, 30}, 12, sizeof(ProjectSettings)};
inline constexpr AttributeSpec kViewRecordsAttr{245630801007.0, {11, 21, 31}, 13, sizeof(ViewRecord)};
inline constexpr AttributeSpec kDatabaseTableAttr{208082549576.0, {12, 22, 32}, 2, sizeof(DatabaseRow)};
inline constexpr AttributeSpec kDocKindAttr{275373833049.0, {15, 25, 35}, 4, sizeof(DocKindRow)};
inline constexpr AttributeSpec kTimeStampAttr{109618999521.0, {0, 0, 0}, 1, sizeof(double)};

}  // namespace vent
