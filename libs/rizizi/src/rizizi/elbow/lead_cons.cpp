/*
 * Holds the parameters of a segmented pipe elbow, fills them from defaults, a dialog or an
 * external record, and derives the thickness, neutral diameter and joint angle that the views are
 * drawn from. The selected detail decides the part, and the part indexes the arrays of three. View
 * placement also stores the drawing scale that the views and the title block use later. The title
 * block takes its mass from the last development drawn, so that view has to come first.
 */
#include "rizizi/elbow/lead_cons.h"
#include "rizizi/base/param_ranges.h"

#include <cstring>
#include <numbers>

#include "rizizi/base/draft_copy.h"
#include "rizizi/base/external_material.h"
#include "rizizi/external_records.h"
#include "rizizi/base/dialog_hooks.h"
#include "rizizi/elbow/lead_cons_geometry.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/part_title_block.h"
#include "platform/codepage.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

CLeadCons::CLeadCons() {
  // Whatever is not set below starts at zero: no straight runs, detail 0, sections off.
  std::memset(&p, 0, sizeof p);
  p.first = 1;
  p.D = 500;
  p.R = 1800;
  p.A = 90;
  p.n = 2;
  for (int i = 0; i < 3; ++i) {
    p.dimBase[i] = 1;
    p.Sn[i] = 5;
    // With D 500, S 5 and a k of 0.5 the neutral diameter is 495 and the development 1555.09 long,
    // so five of these steps fill it within the 0.01 that the development view allows.
    p.Ss[i] = 311.018f;
    p.Qn[i] = 12;
    p.B[i] = 180;
    p.curveDims[i] = 1;
    p.S[i] = 5;
    std::memcpy(p.name[i], block.defaults.designation, sizeof p.name[i]);
    p.density[i] = 7.85f;
    p.k[i] = 0.5f;
    p.wallShown[i] = 1;
  }
  p.sameMaterial = 1;
}

int CLeadCons::Part() const { return PartOfDetail(p.detail); }

double CLeadCons::Thickness(int part) const { return p.sameMaterial ? p.S[0] : p.S[part]; }

double CLeadCons::Density(int part) const { return p.sameMaterial ? p.density[0] : p.density[part]; }

std::string CLeadCons::Name(int part) const {
  return platform::GetFixedCp1251(p.name[part], sizeof p.name[part]);
}

void CLeadCons::SetName(int part, const std::string& utf8) {
  platform::PutFixedCp1251(p.name[part], sizeof p.name[part], utf8);
}

// The designation stays that of the default material; a caller that needs the part's own name
// copies it in separately, as ApplyExternal does.
MaterialPart CLeadCons::MaterialOf(int part) const {
  MaterialPart m = DefaultMaterial();
  m.mode = p.mode[part];
  m.k = p.k[part];
  m.density = p.density[part];
  m.thickness = p.S[part];
  return m;
}

double CLeadCons::NeutralDiameter(int part) const {
  // The shared thickness applies here when one material serves all parts. For D 500, S 5 and k 0.5
  // the result is 5 + 490 = 495.
  const double S = Thickness(part);
  const double k = GetKFactor(MaterialOf(part), S, p.D - 2 * S, p.k[part]);
  return 2 * k * S + (p.D - 2 * S);
}

double CLeadCons::JointAngle() const { return rizizi::JointAngle(p.A, p.n); }

double CLeadCons::Run(int part) const { return part == 0 ? p.L1 : part == 1 ? p.L2 : 0; }

bool CLeadCons::HasView(int view) { return view == kMainView || view == kTopView || view == kDevelopmentView; }

bool CLeadCons::GetViewParams(int view, dt::ViewRecord& record) {
  const int part = Part();
  const bool sector = p.detail == 3;
  const double f = JointHeights(p.D, p.R, JointAngle(), Run(part)).outer;
  double W = 0, H = 0;
  if (!GetSheetSize(W, H)) return false;
  const ElbowLayout layout = LayoutElbow(W, H, p.D, f, sector);
  if (!layout.fits) return false;
  // Stored before the view is chosen, since the drawing methods and the title block read this
  // member rather than the record.
  scale = layout.scale;
  const double s = layout.scale;
  switch (view) {
    case kMainView:
      FillViewRecord(record, layout.x0, layout.y0, s, ids::kMainView);
      return true;
    case kTopView: {
      // A sector reaches f below its origin as well as above, so its top view has to move down by
      // that much more; a half-sector ends at its origin.
      const double fs = sector ? f : 0;
      FillViewRecord(record, layout.x0 + s * p.D / 2, layout.y0 - (fs + p.D / 2) * s - 20, s, ids::kTopView);
      return true;
    }
    case kDevelopmentView:
      FillViewRecord(record, layout.x0 + s * p.D + 50, layout.y0, s, ids::kDevelopmentView);
      return true;
    default:
      return false;
  }
}

bool CLeadCons::EditParams() {
  // The form starts from the configured default material only when that default is in use: a
  // caller's designations (an entry call clears the flag) and typed ones are kept otherwise.
  return EditWorkingCopy(*this, ShowEditDialog<CLeadCons>, [](CLeadCons& work) {
    if (work.block.defaultInUse) {
      for (auto& name : work.p.name) std::memcpy(name, work.block.defaults.designation, sizeof name);
    }
  });
}

bool CLeadCons::ApplyExternal(const void* data) {
  LeadConsEx record;
  if (!ReadExternal(data, record)) return false;
  p.D = record.D;
  p.R = record.R;
  p.A = record.A;
  p.L1 = record.L1;
  p.L2 = record.L2;
  p.n = record.n;
  for (int i = 0; i < 3; ++i) {
    p.Qn[i] = record.steps[i];
    p.B[i] = record.seams[i];
  }
  MaterialPart parts[3] = {MaterialOf(0), MaterialOf(1), MaterialOf(2)};
  // Names travel as raw fixed-size bytes in both directions, with no code page conversion.
  for (int i = 0; i < 3; ++i) std::memcpy(parts[i].designation, p.name[i], sizeof p.name[i]);
  MaterialPart* targets[] = {&parts[0], &parts[1], &parts[2]};
  if (!TakeExternalMaterials(record.materials, targets)) return false;
  for (int i = 0; i < 3; ++i) {
    p.mode[i] = parts[i].mode;
    p.density[i] = parts[i].density;
    p.k[i] = parts[i].k;
    std::memcpy(p.name[i], parts[i].designation, sizeof p.name[i]);
    p.S[i] = parts[i].thickness;
  }
  return true;
}

void CLeadCons::DrawTitleBlock() {
  const int part = Part();
  PartTitle title;
  // Name does not look at the shared material flag itself, so part 0 is chosen here.
  title.designation = Name(p.sameMaterial ? 0 : part);
  title.hasMass = Density(part) != 0;
  title.mass = partMass[part];
  title.scale = scale;
  WritePartTitleBlock(title);
}

bool CLeadCons::ParamsInRange() const {
  // The bend angle is tested as a negated range, which also rejects NaN; zero is refused and 180
  // accepted.
  if (!CDraft::ParamsInRange() || !AllWithin({p.D, p.R}, kLengthRange) || !(p.A > 0 && p.A <= 180) ||
      !AllWithin({p.L1, p.L2}, kRunRange) || !Within(p.n, kSectorsRange))
    return false;
  for (int i = 0; i < 3; ++i) {
    if (!Within(p.Sn[i], kDimensionStepsRange) || !Within(p.Qn[i], kBuildStepsRange) || !Within(p.B[i], kTurnRange) ||
        !Within(p.S[i], kThicknessRange) || !Within(p.density[i], kDensityRange))
      return false;
  }
  return true;
}

}  // namespace rizizi
