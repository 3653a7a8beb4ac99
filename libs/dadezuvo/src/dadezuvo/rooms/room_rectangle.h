#pragma once

#include <vector>

namespace dadezuvo {

// A room's contour as the rectangle the lighting calculation works on: its corner, the direction of
// its length side (degrees) and its sides (mm), length not below width.
struct RoomRectangle {
  double x = 0, y = 0;
  double angle = 0;
  double length = 0, width = 0;
};

struct Gabarit {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A contour that can be turned about a point and measured, as the host turns and measures a drawing
// object.
class ITurnableContour {
 public:
  virtual ~ITurnableContour() = default;
  virtual void Rotate(double cx, double cy, double degrees) = 0;
  virtual Gabarit Measure() const = 0;
};

// A contour given by its vertices.
class PointContour final : public ITurnableContour {
 public:
  struct Point {
    double x = 0, y = 0;
  };
  explicit PointContour(std::vector<Point> points) : points_(std::move(points)) {}
  void Rotate(double cx, double cy, double degrees) override;
  Gabarit Measure() const override;
  const std::vector<Point>& Points() const { return points_; }

 private:
  std::vector<Point> points_;
};

// The rectangle of a contour: the turn of whole degrees (0..90) whose bounding box has the smallest
// perimeter (the smaller turn on a tie) gives the sides and the direction. The contour is left as it
// was given.
RoomRectangle FitRoomRectangle(ITurnableContour& contour);

struct PointInRoom {
  bool inside = false;
  double alongLength = 0;
  double alongWidth = 0;
};

// Whether a point lies within a room rectangle (corner, the ends of its length and width sides), with
// the distances from the corner to the feet of its perpendiculars on both sides.
PointInRoom IsPointInRoom(double px, double py, double cornerX, double cornerY, double lengthEndX, double lengthEndY,
                          double widthEndX, double widthEndY, double length, double width);

}  // namespace dadezuvo
