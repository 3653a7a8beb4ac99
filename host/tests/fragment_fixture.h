#pragma once

#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/documents.h"

// A fresh host with an empty fragment active.
class FragmentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
};
