/*
 * Gives scheme tests an empty standard sheet, ways to find what was drawn on it and helpers to
 * fill element records. SetUp must have run before Of or HasSegment, since both read the active
 * document.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

// A sheet to draw scheme pieces on, and records built field by field.
class SchemeSheetTest : public ::testing::Test {
 protected:
  // Tests with several cases also call this between them to get an empty sheet.
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override { host::inspect::Reset(); }

  template <class T>
  static std::vector<const host::Object*> Of() {
    // Pointers to the active document's own objects: use them before Reset or further drawing.
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (std::holds_alternative<T>(o.data)) out.push_back(&o);
    return out;
  }
  template <class T>
  static const T& Data(const host::Object* o) {
    return std::get<T>(o->data);
  }
  // Whether a segment joins the two points (either way round).
  static bool HasSegment(host::Pt a, host::Pt b, double tolerance = 1e-6) {
    for (const auto* o : Of<host::SegmentData>()) {
      const auto& s = Data<host::SegmentData>(o);
      auto near = [&](host::Pt p, host::Pt q) { return std::hypot(p.x - q.x, p.y - q.y) < tolerance; };
      if ((near(s.a, a) && near(s.b, b)) || (near(s.a, b) && near(s.b, a))) return true;
    }
    return false;
  }

  static vent::CElemData Record() { return vent::EmptyElemData(); }
  // Sizes left out are written as 0, replacing what the connection held.
  static void SetConn(vent::CElemConn& c, double x, double y, double z, double a = 0, double b = 0) {
    c.x = x, c.y = y, c.z = z, c.width = a, c.height = b;
  }
};
