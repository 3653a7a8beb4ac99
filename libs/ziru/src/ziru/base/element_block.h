#pragma once

#include <cstddef>
#include <cstdint>

// The parameter blocks an element keeps in its macro object and, as last-used defaults, in Ziru.cfg.
// File formats: packed, little-endian, fixed widths.

namespace ziru {

#pragma pack(push, 1)

// The 9 bytes every element's block starts with; the class's own parameters follow.
struct BlockHeader {
  std::uint32_t reserved;   // always 0
  std::uint16_t flags;      // kFlag* below
  std::uint8_t view;        // 0-14
  std::uint8_t basePoint;   // 0-5
  std::uint8_t version;     // written as kBlockVersion, not checked on reading
};

// The elliptic head's own 44 bytes, after the header.
struct EllipticHeadParams {
  float Dout;        // outer base diameter; 0 when given by the inner one
  float Din;         // inner base diameter; 0 when given by the outer one
  float s;           // wall
  float h1;          // straight flange height
  float hv;          // elliptic part height (inner for Din, outer for Dout)
  float Dblank;      // blank diameter (table value)
  float F;           // area, m²
  float V;           // volume, dm³
  float M;           // mass, kg
  float HatchAngle;
  float HatchStep;
};

// The flat flanged head's own 44 bytes; the first 32 are one row of its table.
struct FlatFlangedParams {
  float Dv;  // inner diameter; 0 when given by the outer one
  float Dn;  // outer diameter; 0 when given by the inner one
  float s;   // wall
  float h;   // flange height
  float r;   // inner knuckle radius
  float F;   // area, m² (table)
  float V;   // capacity, m³ (table)
  float m;   // mass, kg (table)
  float HatchAngle;
  float HatchStep;
  float CalcMass;  // computed by the dialog's grid; goes into the specification
};

// The flat unflanged head's own 36 bytes; the first 28 are one row of its table.
struct FlatHeadParams {
  std::int32_t isp;  // execution: 1 under pressure and filling, 2 filling only
  float Dv;          // inner diameter of the pipe; 0 when the row gives the outer one
  float Dn;          // outer diameter of the pipe; 0 when the row gives the inner one
  float D;           // diameter of the head
  float s;           // thickness of the head
  float s1;          // wall of the pipe
  float m;           // mass, kg (table)
  float HatchAngle;
  float HatchStep;
};

// The spherical heads' own 68 bytes (hemispherical, torispherical, spherical unflanged).
struct SphericalHeadParams {
  std::int16_t Kind;       // 1 hemispherical, 2 torispherical, 3 spherical unflanged
  std::uint8_t OuterDiam;  // 1: Diam is the outer diameter
  double Diam;
  double Height;  // kind 1 flange height, kind 2 whole height; kind 3 unused
  double Thickn;
  double RCircle;  // inner radius of the crown sphere (kinds 2, 3)
  double rBort;    // inner knuckle radius (kind 2)
  std::uint8_t InPipe;  // kind 3: the rim cut parallel to the axis, for a pipe
  double HatchAngle;
  double HatchStep;
  double CalcMass;  // computed by the dialog; goes into the specification
};

// The cylindrical shell's own 277 bytes.
struct ShellParams {
  std::uint8_t outerDiam;  // 1: D is the outer diameter
  float D;
  float h;
  float s;
  float HatchAngle;
  float HatchStep;
  char rizizi[256];  // the development library's full path, zero-terminated
};

// The conical shell's own 290 bytes.
struct ConicalShellParams {
  std::uint8_t outerDiam;  // 1: D and d are outer diameters
  float D;                 // lower circle
  float d;                 // upper circle
  float h;
  float s;
  std::uint8_t byAngle;  // 1: the tilt is entered as the angle a, e follows
  float a;               // tilt of the axis from the vertical, degrees
  float e;               // sideways offset of the upper centre
  float HatchAngle;
  float HatchStep;
  char rizizi[256];
};

// The conical head's own 60 bytes; the first 48 are one row of its table.
struct ConicalHeadParams {
  std::int32_t Gost;  // 12619, 12620 or 12621
  std::int32_t Alfa;  // apex angle, degrees
  float Dv;           // inner diameter; 0 when given by the outer one
  float Dn;           // outer diameter; 0 when given by the inner one
  float H;            // height of the full head (table)
  float d;            // 12619/12620 hole at the apex (0 none); 12621 base diameter
  float r;            // knuckle (12619)
  float h;            // flange (12619)
  float s;
  float F, V, m;  // table values of the full head
  float HatchAngle;
  float HatchStep;
  float CalcMass;  // from the flat blank; goes into the specification
};

#pragma pack(pop)

inline constexpr std::uint16_t kFlagSpc = 1u << 0;
inline constexpr std::uint16_t kFlagAxis = 1u << 1;
inline constexpr std::uint16_t kFlagMirror = 1u << 2;
inline constexpr std::uint8_t kBlockVersion = 3;

static_assert(sizeof(BlockHeader) == 9);
static_assert(offsetof(BlockHeader, flags) == 4);
static_assert(offsetof(BlockHeader, view) == 6);
static_assert(offsetof(BlockHeader, basePoint) == 7);
static_assert(offsetof(BlockHeader, version) == 8);

static_assert(sizeof(EllipticHeadParams) == 44);
static_assert(offsetof(EllipticHeadParams, Din) == 4);
static_assert(offsetof(EllipticHeadParams, hv) == 16);
static_assert(offsetof(EllipticHeadParams, M) == 32);
static_assert(offsetof(EllipticHeadParams, HatchStep) == 40);

static_assert(sizeof(FlatFlangedParams) == 44);
static_assert(offsetof(FlatFlangedParams, m) == 28);
static_assert(offsetof(FlatFlangedParams, CalcMass) == 40);

static_assert(sizeof(FlatHeadParams) == 36);
static_assert(offsetof(FlatHeadParams, m) == 24);

static_assert(sizeof(SphericalHeadParams) == 68);
static_assert(offsetof(SphericalHeadParams, Diam) == 3);
static_assert(offsetof(SphericalHeadParams, InPipe) == 43);
static_assert(offsetof(SphericalHeadParams, CalcMass) == 60);

static_assert(sizeof(ShellParams) == 277);
static_assert(offsetof(ShellParams, rizizi) == 21);

static_assert(sizeof(ConicalShellParams) == 290);
static_assert(offsetof(ConicalShellParams, byAngle) == 17);
static_assert(offsetof(ConicalShellParams, rizizi) == 34);

static_assert(sizeof(ConicalHeadParams) == 60);
static_assert(offsetof(ConicalHeadParams, m) == 44);
static_assert(offsetof(ConicalHeadParams, CalcMass) == 56);

}  // namespace ziru
