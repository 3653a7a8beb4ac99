#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_point.h"

namespace roda {

class CBEContour;

// A segment of a contour: a straight line or a counter-clockwise circular arc. `owner` is the id of
// the contour it belongs to, or of the contour a cut found it inside.
class CBEPart {
 public:
  virtual ~CBEPart() = default;
  virtual std::unique_ptr<CBEPart> Clone() const = 0;
  // Draws the segment into the document in the line style.
  virtual void Draw(const appbase::DocumentDriver& doc, int style) const = 0;
  // The pieces of this segment between its crossings with the contour (whose loops are built), each
  // owned by the contour when its middle lies inside it.
  virtual void Split(const CBEContour& contour, std::vector<std::unique_ptr<CBEPart>>& out) const = 0;
  virtual PlanPoint MidPoint() const = 0;
  virtual bool IsArc() const { return false; }
  PlanPoint Start() const { return {x1, y1}; }
  PlanPoint End() const { return {x2, y2}; }

  std::int32_t owner = 0;
  std::int32_t kind = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class CBEPartRect final : public CBEPart {
 public:
  std::unique_ptr<CBEPart> Clone() const override { return std::make_unique<CBEPartRect>(*this); }
  void Draw(const appbase::DocumentDriver& doc, int style) const override;
  void Split(const CBEContour& contour, std::vector<std::unique_ptr<CBEPart>>& out) const override;
  PlanPoint MidPoint() const override { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
};

class CBEPartCirc final : public CBEPart {
 public:
  std::unique_ptr<CBEPart> Clone() const override { return std::make_unique<CBEPartCirc>(*this); }
  void Draw(const appbase::DocumentDriver& doc, int style) const override;
  void Split(const CBEContour& contour, std::vector<std::unique_ptr<CBEPart>>& out) const override;
  // The counter-clockwise middle, whatever the direction.
  PlanPoint MidPoint() const override;
  bool IsArc() const override { return true; }
  double Radius() const { return std::hypot(x1 - xc, y1 - yc); }
  PlanPoint Centre() const { return {xc, yc}; }

  double xc = 0, yc = 0;
  std::int32_t dir = 1;
};

// Two points coincide when both coordinates differ by less than the tolerance.
bool Coincide(const PlanPoint& a, const PlanPoint& b);
bool SameAs(const CBEPart& a, const CBEPart& b);
// The arc as a polygon of max(2, perTurn × sweep / 2π) points, first its start and last its end.
std::vector<PlanPoint> PolygoniseArc(const CBEPartCirc& arc, int perTurn);
bool PointInPolygon(const PlanPoint& p, const std::vector<PlanPoint>& polygon);

struct CBELoopEntry {
  const CBEPart* part = nullptr;
  bool forward = true;
};

// A closed outline made of segments it owns; its loops are derived and built on demand.
class CBEContour {
 public:
  explicit CBEContour(std::int32_t contourId = 0) : id(contourId) {}
  CBEContour(const CBEContour& other);
  CBEContour& operator=(const CBEContour& other);

  void AddPart(std::unique_ptr<CBEPart> part);
  void DeleteParts() { parts.clear(); }
  void Place(const PlanPoint& origin, double theta);
  void Unplace(const PlanPoint& origin, double theta);
  void DrawParts(const appbase::DocumentDriver& doc, int mode, int style) const;
  void BuildLoops();
  bool Contains(const PlanPoint& p) const;
  // Whether the point lies on one of the straight parts.
  bool OnOutline(const PlanPoint& p) const;
  void Cut(CBEContour& other, bool mutual);

  std::int32_t id;
  std::vector<std::unique_ptr<CBEPart>> parts;
  std::vector<std::vector<CBELoopEntry>> loops;
};

// Crossings of a segment with the segments of a contour, through the host's mathematics for arcs.
std::vector<PlanPoint> Crossings(const CBEPart& part, const CBEContour& contour);

}  // namespace roda
