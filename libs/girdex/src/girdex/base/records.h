#pragma once

#include "girdex1/records.h"

// Girdex1's parameter records are Girdex's own vocabulary: its members and joints are built of them.
namespace girdex {

using girdex1::BaseData;
using girdex1::CrosUnitStruct;
using girdex1::EndCutStruct;
using girdex1::FashionBaseStruct;
using girdex1::FashionJointStruct;
using girdex1::FashionStruct;
using girdex1::JointStruct;
using girdex1::ProfileEnd;
using girdex1::ProfileStruct;
using girdex1::ShoeProfileStruct;
using girdex1::ShoeUnitStruct;
using girdex1::SpiderStruct;
using girdex1::UnitBaseStruct;
namespace profile_flag = girdex1::profile_flag;

}  // namespace girdex
