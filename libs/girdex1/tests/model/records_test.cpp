// The records' defaults where the layouts put them: read back from the bytes at their offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "girdex1/records.h"
#include "girdex1_fixture.h"
#include "platform/codepage.h"

namespace girdex1::testing {
namespace {

template <class T, class R>
T At(const R& record, std::size_t offset) {
  T value;
  std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
  return value;
}

template <class R>
std::string TextAt(const R& record, std::size_t offset) {
  return platform::FromCp1251(reinterpret_cast<const char*>(&record) + offset);
}

class Records : public Girdex1Test {};

TEST_F(Records, DefaultsLieAtTheirOffsets) {
  JointStruct joint;
  joint.Init();
  SpiderStruct spider;
  spider.Init();
  ShoeUnitStruct shoe;
  ShoeProfileStruct member;
  member.Init();
  FashionJointStruct angle;
  std::memset(&angle, 0x5A, sizeof angle);
  angle.Init();
  ProfileStruct profile;
  InitProfileDefaults(profile);
  BaseData project;
  project.Init();

  EXPECT_EQ(At<std::uint16_t>(joint, 28), 8509);
  EXPECT_EQ(At<float>(joint, 46), 1.7f);
  EXPECT_EQ(At<std::int32_t>(joint, 107), 3);
  EXPECT_EQ(TextAt(joint, 111), "РС1");
  EXPECT_EQ(At<float>(joint, 131), 1.85f);
  EXPECT_EQ(TextAt(joint, 135), "001");
  EXPECT_EQ(At<std::int32_t>(joint, 195), 3);
  EXPECT_EQ(At<float>(spider, 44), 20.f);
  EXPECT_EQ(At<float>(spider, 132), 30.f);
  EXPECT_EQ(At<std::int32_t>(spider, 194), 2);
  EXPECT_EQ(At<float>(spider, 246), 20.f);
  EXPECT_EQ(At<std::uint8_t>(shoe, 32), 1);
  EXPECT_EQ(TextAt(shoe, 41), "РС1");
  EXPECT_EQ(At<std::int32_t>(shoe, 91), 3);
  EXPECT_EQ(At<double>(member, 4), 20.0);
  EXPECT_EQ(At<std::int32_t>(member, 24), 3);
  EXPECT_EQ(At<std::int32_t>(member, 40), 8);
  EXPECT_EQ(At<std::uint16_t>(angle, 44), 8509);
  EXPECT_EQ(At<std::uint16_t>(angle, 66), 0);  // zeroed with the angle's sizes
  EXPECT_EQ(At<std::int32_t>(angle, 80), 1);
  EXPECT_EQ(At<float>(angle, 84), 100.f);
  EXPECT_EQ(At<std::uint8_t>(angle, 92), 0x5A);  // not set by Init
  EXPECT_EQ(At<float>(profile, 2), 40.f);
  EXPECT_EQ(At<std::uint8_t>(profile, 18), 1);
  EXPECT_EQ(At<float>(profile, 40), 20.f);
  EXPECT_EQ(At<float>(profile, 44 + 4), 45.f);
  EXPECT_EQ(At<float>(profile, 61 + 12), 45.f);
  EXPECT_EQ(TextAt(profile, 210), "Уголок");
  EXPECT_EQ(TextAt(profile, 338), "РС1");
  EXPECT_EQ(At<std::uint8_t>(profile, 474), 3);
  EXPECT_EQ(At<float>(profile, 483), 1.26f);
  EXPECT_EQ(At<float>(profile, 495), 0.9f);
  EXPECT_EQ(At<std::int32_t>(profile, 503), 1);
  EXPECT_EQ(TextAt(project, 0), "ВЛ-500.445");
}

}  // namespace
}  // namespace girdex1::testing
