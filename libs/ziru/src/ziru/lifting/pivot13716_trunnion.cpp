/*
 * Draws a trunnion with x along its axis and a factor a of 1 or -1 choosing the upper or lower
 * half. DrawTrunnion builds a short-lived drawer that reads the device's trunnion row and sends
 * lines and arcs to the canvas. In view 1 the lower half is in section, so the parts are issued
 * first as outline and then as hatch boundaries; view 4 shows end circles, and the remaining views
 * are outline alone. Pipe and ring bear on a circle of radius R, or on a plane when flat is set.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "ziru/lifting/pivot13716.h"

namespace ziru {
namespace {

// One drawing pass of a trunnion: x along its axis from the plug's outer face towards the vessel.
class TrunnionDrawing {
 public:
  // Holds references to the device, its row and the canvas, so it must not outlive them.
  TrunnionDrawing(const Pivot13716& e, Canvas& c, int view) : e_(e), t_(e.p.trunnion), c_(c), view_(view) {
    R = t_.head.Rad;
    flat = e.p.isp != 1;
    // The ring plate takes the last Sk of the length: Sz 20, Hp 100 and Sk 10 put contact at 110
    // and far at 120.
    contact = double(t_.Sz) + t_.Hp - t_.Sk;
    far = double(t_.Sz) + t_.Hp;
  }

  void Draw() {
    if (view_ == 4) {
      Left();
      return;
    }
    if (view_ == 1) {
      for (int a : {1, -1}) Pipe(a, false);
      Hatched([&] {
        for (int a : {1, -1}) Pipe(a, true);
      });
      for (int a : {1, -1}) Ring(a, false);
      // Both halves are passed because the flat ring issues its boundary when a is 1 and the
      // curved ring when a is -1.
      Hatched([&] {
        for (int a : {1, -1}) Ring(a, true);
      });
      for (int a : {1, -1}) Plug(a, false);
      Hatched([&] { Plug(-1, true); });
    } else {
      for (int a : {1, -1}) {
        Pipe(a, false);
        Ring(a, false);
        Plug(a, false);
      }
    }
    if (e_.GetAxis()) L(-2, 0, far + 2, 0, kStyleAxis);
    if (e_.DrawingPreview()) {
      c_.PointMark({0, 0}, kStylePointMark);
      c_.PointMark({far, 0}, kStylePointMark);
      L(-15, 0, -15.01, 0, kStyleAxis);
      L(far + 15, 0, far + 15.01, 0, kStyleAxis);
      c_.Text({-10, 10}, 12, "1");
      c_.Text({far + 10, 10}, 12, "2");
    }
  }

 private:
  void L(double x1, double y1, double x2, double y2, int style = kStyleMain) { c_.Line({x1, y1}, {x2, y2}, style); }

  template <typename F>
  void Hatched(F draw) {
    c_.BeginHatch(e_.p.hatchAngle, e_.p.hatchStep);
    draw();
    c_.EndHatch();
  }

  // The x where the circle of radius R whose nearest point is (e, 0) meets y: the point nearer the
  // device.
  std::optional<double> Cut(double e, double y) const {
    // Outside the circle the root would be of a negative number. With e 100, R 500 and y 300 the
    // result is 100 + 500 - 400 = 200.
    if (std::fabs(y) > R) return std::nullopt;
    return e + R - std::sqrt(R * R - y * y);
  }

  void Arc(double cx, double r, Pt from, Pt to, int direction) { c_.CircArc({{cx, 0}, r, from, to, direction, kStyleMain}); }

  void Plug(int a, bool boundary) {
    const double z = t_.Dz / 2.0, sz = t_.Sz;
    if (!boundary || a == -1) L(0, a * z, sz, a * z);
    if (a == -1) {
      // The hatched contour stops at the axis, where the last line of this method closes it; the
      // plain outline runs the full height.
      const double top = boundary ? 0 : z;
      L(0, -z, 0, top);
      L(sz, -z, sz, top);
    }
    if (boundary) L(0, 0, sz, 0);
  }

  void Pipe(int a, bool boundary) {
    const double p = t_.Dp / 2.0, in = p - t_.Sp, sz = t_.Sz;
    if (!flat) {
      // The sectioned half passes through the ring to its far face, so its circle is moved by Sk;
      // elsewhere the pipe ends where it meets the ring.
      const double e = view_ == 1 && a == -1 ? contact + t_.Sk : contact;
      const auto x1 = Cut(e, p), x2 = Cut(e, in);
      if (!x1) return;
      if (!boundary || a == -1) L(*x1, a * p, sz, a * p);
      if (view_ == 1 && a == -1 && x2) {
        L(*x2, a * in, sz, a * in);
        if (boundary) {
          Arc(e + R, R, {*x1, a * p}, {*x2, a * in}, a);
          L(sz, a * p, sz, a * in);
        }
      }
      return;
    }
    if (!boundary) L(view_ == 1 && a == -1 ? far : contact, a * p, sz, a * p);
    if (boundary && a == -1) L(far, -p, sz, -p);
    if (view_ == 1 && a == -1) {
      L(far, -in, sz, -in);
      if (boundary) {
        L(far, -p, far, -in);
        L(sz, -p, sz, -in);
      }
    }
  }

  void Ring(int a, bool boundary) {
    const double k = t_.Dk / 2.0, p = t_.Dp / 2.0, sk = t_.Sk;
    if (flat) {
      // One call draws both halves of the flat ring, so the second is skipped to avoid doubled
      // lines.
      if (a != 1) return;
      L(contact, -k, far, -k);
      if (view_ == 1) {
        L(contact, -k, contact, -p);
        if (boundary) {
          L(far, -k, far, -p);
          L(contact, -p, far, -p);
        }
      }
      if (!boundary) {
        // In section the contact face is left open between the axis and -p, where the pipe passes
        // through the ring.
        if (view_ == 1) L(contact, k, contact, 0);
        else L(contact, -k, contact, k);
        L(contact, k, far, k);
        L(far, k, far, -k);
      }
      return;
    }
    const double cx = contact + R;
    const auto K = Cut(contact, k), P = Cut(contact, p);
    if (!K || !P) return;
    if (!boundary) {
      if (view_ != 1 && a == 1) Arc(cx, R, {*K, k}, {*K, -k}, 1);
      if (view_ == 1 && a == -1) Arc(cx, R, {*P, -p}, {*K, -k}, 1);
      if (view_ == 1 && a == 1) Arc(cx, R, {*K, k}, {contact, 0}, 1);
    }
    // The ring's end runs radially from K to its outer face, the vessel circle moved by Sk.
    const double ox = cx + sk;
    const double dx = cx - *K, dy = -k, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    // Points K + s·u on the outer circle: the nearer one.
    const double fx = *K - ox, fy = k;
    // Since u has unit length, s solves s² + 2bs + cc = 0, and the smaller root is the nearer
    // point. With R 500, k 300 and Sk 10, b is -508 and cc is 8100, giving s of about 8.04.
    const double b = fx * ux + fy * uy, cc = fx * fx + fy * fy - R * R, disc = b * b - cc;
    if (disc < 0) return;
    const double s = -b - std::sqrt(disc);
    const Pt q{*K + s * ux, k + s * uy};
    if (!boundary || a == -1) L(*K, a * k, q.x, a * q.y);
    if (!boundary && a == 1) Arc(ox, R, {q.x, q.y}, {q.x, -q.y}, 1);
    if (boundary && view_ == 1 && a == -1) {
      Arc(ox, R, {*P + sk, -p}, {q.x, -q.y}, 1);
      Arc(cx, R, {*K, -k}, {*P, -p}, -1);
      L(*P, -p, *P + sk, -p);
    }
  }

  void Left() {
    const double z = t_.Dz / 2.0, k = t_.Dk / 2.0;
    c_.Circle({0, 0}, z, kStyleMain);
    // A ring no larger than the plug would be hidden behind it.
    if (k > z) c_.Circle({0, 0}, k, kStyleMain);
    const double m = std::max(z, k);
    if (e_.GetAxis()) {
      L(-m - 2, 0, m + 2, 0, kStyleAxis);
      L(0, -m - 2, 0, m + 2, kStyleAxis);
    }
    if (e_.DrawingPreview()) {
      c_.PointMark({0, 0}, kStylePointMark);
      c_.Text({10, 10}, 10, "1");
    }
  }

  const Pivot13716& e_;
  const TrunnionRow& t_;
  Canvas& c_;
  int view_;
  double R = 0, contact = 0, far = 0;
  bool flat = false;
};

}  // namespace

void Pivot13716::DrawTrunnion(Canvas& c, int view) const {
  TrunnionDrawing drawing(*this, c, view);
  drawing.Draw();
}

}  // namespace ziru
