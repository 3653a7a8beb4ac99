#pragma once

#include <cstddef>
#include <cstdint>

#include "rizizi/base/params_draft.h"

namespace rizizi {

#pragma pack(push, 1)
// The fields of the compound elbow after the buildable flag; arrays of three are indexed by part
// (0 half-sector position 1, 1 half-sector position 2, 2 sector). Stored up to the section switch of
// part 1.
struct LeadConsParams {
  std::int32_t first;  // not used by the elbow
  float D;             // outer diameter
  float R;             // radius of the centre line
  float A;             // bend angle, degrees
  float L1;            // straight run of part 0
  float L2;            // straight run of part 1
  std::int32_t n;      // number of full sectors
  std::uint8_t dimBase[3];  // 1 between contour lines, 0 from an auxiliary line
  std::int32_t Sn[3];       // dimension steps
  float Ss[3];              // dimension step, mm
  std::int32_t Qn[3];       // steps of the development curve
  float B[3];               // seam position, degrees
  std::uint8_t curveDims[3];
  float S[3];
  std::uint8_t mode[3];
  char name[3][255];  // designations, Windows-1251
  float density[3];
  float k[3];
  std::int32_t detail;  // 0 elbow, 1 half-sector 1, 2 half-sector 2, 3 sector
  std::uint8_t sameMaterial;
  std::uint8_t wallShown[3];
  std::uint8_t section[3];
};
#pragma pack(pop)
static_assert(sizeof(LeadConsParams) == 897);
static_assert(offsetof(LeadConsParams, n) == 24);
static_assert(offsetof(LeadConsParams, dimBase) == 28);
static_assert(offsetof(LeadConsParams, Sn) == 31);
static_assert(offsetof(LeadConsParams, Ss) == 43);
static_assert(offsetof(LeadConsParams, Qn) == 55);
static_assert(offsetof(LeadConsParams, B) == 67);
static_assert(offsetof(LeadConsParams, curveDims) == 79);
static_assert(offsetof(LeadConsParams, S) == 82);
static_assert(offsetof(LeadConsParams, mode) == 94);
static_assert(offsetof(LeadConsParams, name) == 97);
static_assert(offsetof(LeadConsParams, density) == 862);
static_assert(offsetof(LeadConsParams, k) == 874);
static_assert(offsetof(LeadConsParams, detail) == 886);
static_assert(offsetof(LeadConsParams, sameMaterial) == 890);
static_assert(offsetof(LeadConsParams, wallShown) == 891);
static_assert(offsetof(LeadConsParams, section) == 894);

// Command 9: the compound elbow of two half-sectors and n full sectors, one part per drawing.
class CLeadCons : public CParamsDraft<CLeadCons, LeadConsParams> {
 public:
  CLeadCons();

  bool HasView(int view) override;
  bool GetViewParams(int view, dt::ViewRecord& record) override;
  bool EditParams() override;
  bool ApplyExternal(const void* record) override;
  bool ParamsInRange() const override;
  void DrawView(int view) override;
  void DrawTitleBlock() override;
  dt::reference PlaceSign() override { return 0; }

  // The part the current detail draws.
  int Part() const;
  // Sheet thickness of a part: part 0's with one material for all.
  double Thickness(int part) const;
  double Density(int part) const;
  std::string Name(int part) const;
  void SetName(int part, const std::string& utf8);
  // The material of a part as the k lookup takes it.
  MaterialPart MaterialOf(int part) const;
  // Neutral diameter of a part: 2 k S + (D - 2 S).
  double NeutralDiameter(int part) const;
  double JointAngle() const;
  double Run(int part) const;

  double partMass[3] = {};  // kg, of each part from its last development drawn

 private:
  void DrawPartMainView(int part);
  void DrawPartTopView(int part);
  void DrawPartDevelopment(int part);
};

}  // namespace rizizi
