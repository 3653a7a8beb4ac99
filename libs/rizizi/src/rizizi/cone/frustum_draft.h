#pragma once

#include <cmath>

#include "rizizi/base/external_material.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/param_ranges.h"
#include "rizizi/base/params_draft.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/cone/cone_geometry.h"
#include "rizizi/cone/frustum_views.h"
#include "hostapi/geometry.h"
#include "rizizi/external_records.h"

namespace rizizi {

// What the full and the cut right cone share: a frustum of base D whose top is the derived draft's
// TopDiameter() (the full cone: the wall across its apex), its neutral layer and pattern, the chain
// steps, the sheet layout and both views. `Cone` gives:
// - TopDiameter() and TopRadius() (the main view's top, outer);
// - ChainPattern(): the pattern whose half chords the chain steps divide;
// - Unrollable(layout pattern out): false when there is nothing to unroll;
// - Chains(development view): the chains along the arcs;
// - TakeTop(external record) and LengthsInRange();
// - kApex: the main view draws an apex.
template <class Cone, class Params>
class CFrustumDraft : public CParamsDraft<Cone, Params> {
 public:
  bool HasView(int view) override { return view == kMainView || view == kDevelopmentView; }
  void DrawTitleBlock() override { this->WriteTitleBlock(this->mass, this->scale, false); }
  dt::reference PlaceSign() override { return 0; }

  bool GetViewParams(int view, dt::ViewRecord& record) override {
    double W = 0, Hs = 0;
    if (!GetSheetSize(W, Hs)) return false;
    FrustumPattern layoutPattern;
    if (!Self().Unrollable(layoutPattern)) {
      this->buildable = 0;
      return false;
    }
    const FrustumLayout layout = LayoutFrustum(W, Hs, LayoutD(), layoutPattern, this->p.S, dt::CosD(Alpha()));
    if (!layout.fits) {
      this->buildable = 0;
      return false;
    }
    return this->PlaceLaidOutView(view, layout, record);
  }

  void DrawView(int view) override {
    const Params& p = this->p;
    if (view == kMainView) {
      FrustumMainView v;
      v.R1 = p.D / 2.0;
      v.r1 = Self().TopRadius();
      v.H = p.H;
      v.S = p.S;
      v.alpha = Alpha();
      v.scale = this->scale;
      v.wall = p.wallShown != 0;
      v.section = p.section != 0;
      v.sector = p.sector != 0;
      v.C = p.C;
      v.apex = Cone::kApex;
      DrawFrustumMainView(v);
    } else if (view == kDevelopmentView) {
      FrustumDevelopmentView v;
      v.pattern = Pattern();
      v.S = p.S;
      v.scale = this->scale;
      v.curveDims = p.curveDims != 0;
      v.below = p.below != 0;
      Self().Chains(v);
      const bool measure = this->sheet && this->block.material.density != 0;
      const double area = DrawFrustumDevelopment(v, measure);
      if (measure) this->mass = p.S * area * this->block.material.density * 0.000001;
    }
  }

  // The record of another library: sizes and material (the full cone has no top diameter to take).
  bool ApplyExternal(const void* data) override {
    CutConicEx record;
    if (!ReadExternal(data, record)) return false;
    this->p.D = record.D;
    Self().TakeTop(record);
    this->p.A = record.A;
    this->p.H = record.H;
    return TakeExternalMaterial(record.materials, Self());
  }

  bool ParamsInRange() const override {
    const Params& p = this->p;
    return CDraft::ParamsInRange() && Within(p.S, kThicknessRange) && Self().LengthsInRange() &&
           Within(p.A, kApexRange) && Within(p.C, kTurnRange) &&
           AllWithin({static_cast<double>(p.outerCount), static_cast<double>(p.innerCount)}, kChainCountRange);
  }

  double Alpha() const { return this->p.A / 2.0; }
  double K1() const { return GetKFactor(this->block.material, this->p.S, this->p.D, this->block.material.k); }
  double K2() const {
    return GetKFactor(this->block.material, this->p.S, Self().TopDiameter(), this->block.material.k);
  }
  // Diameters of the neutral layer at the bottom and the top (NeutralDiameter).
  double NeutralD() const { return NeutralDiameter(this->p.D, K1(), this->p.S, Alpha(), this->p.external != 0); }
  double Neutrald() const {
    return NeutralDiameter(Self().TopDiameter(), K2(), this->p.S, Alpha(), this->p.external != 0);
  }
  // The neutral layer's pattern (the sector's opening angle with the sector on).
  FrustumPattern Pattern() const {
    return DevelopFrustumSector(NeutralD(), Neutrald(), this->p.H, this->p.sector != 0, this->p.C);
  }
  // The layout's bottom diameter, which only sizes the views on the sheet.
  double LayoutD() const {
    return LayoutDiameter(this->p.D, K1(), this->p.S, dt::CosD(Alpha()), this->p.external != 0);
  }
  // Chain steps from the drawn arcs: the outer half chord and the inner one, so that n steps end at
  // the arc's end.
  double OuterHalfChord() const {
    const FrustumPattern f = Self().ChainPattern();
    return f.R * dt::SinD(f.theta);
  }
  double InnerHalfChord() const {
    const FrustumPattern f = Self().ChainPattern();
    return f.r * dt::SinD(f.theta);
  }
  void RecalcSteps() {
    Params& p = this->p;
    p.innerStep = static_cast<float>(InnerHalfChord() / (p.innerCount == 0 ? 1 : p.innerCount));
    p.outerStep = static_cast<float>(OuterHalfChord() / (p.outerCount == 0 ? 1 : p.outerCount));
  }
  void SetThickness(float S) {
    this->p.S = S;
    this->block.material.thickness = S;
  }

 private:
  const Cone& Self() const { return static_cast<const Cone&>(*this); }
  Cone& Self() { return static_cast<Cone&>(*this); }
};

}  // namespace rizizi
