#pragma once

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"

// A new empty A3 sheet of the first style, made the active document.
inline dt::reference NewA3Sheet() {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  return dt::CreateDocument(r);
}

// A fresh host with an empty A3 sheet active; the host is reset again after the test.
class SheetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ASSERT_NE(NewA3Sheet(), 0);
  }
  void TearDown() override { host::inspect::Reset(); }
};
