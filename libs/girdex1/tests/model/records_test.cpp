// The records' defaults where the layouts put them: read back from the bytes at their offsets.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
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

// Each record's whole default bytes, made over a field of 0x5A (what Init leaves alone keeps it), as
// samples/record_defaults.txt keeps them: a line per record, its name and its bytes in hex.
template <class R>
std::string DefaultHex(void (*init)(R&)) {
  R record;
  std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
  init(record);
  std::string hex;
  char byte[3];
  for (std::size_t i = 0; i < sizeof record; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", reinterpret_cast<const unsigned char*>(&record)[i]);
    hex += byte;
  }
  return hex;
}

template <class R>
void CallInit(R& r) {
  r.Init();
}

template <class R>
void Construct(R& r) {
  new (&r) R();
}

TEST_F(Records, DefaultsAreTheStoredBytes) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "samples" / "record_defaults.txt");
  ASSERT_TRUE(in.good());
  std::map<std::string, std::string> stored;
  for (std::string name, hex; in >> name >> hex;) stored[name] = hex;
  const std::map<std::string, std::string> made = {
      {"JointStruct", DefaultHex<JointStruct>(CallInit)},
      {"SpiderStruct", DefaultHex<SpiderStruct>(CallInit)},
      {"ShoeProfileStruct", DefaultHex<ShoeProfileStruct>(CallInit)},
      {"FashionStruct", DefaultHex<FashionStruct>(CallInit)},
      {"FashionBaseStruct", DefaultHex<FashionBaseStruct>(CallInit)},
      {"FashionJointStruct", DefaultHex<FashionJointStruct>(CallInit)},
      {"ProfileStruct", DefaultHex<ProfileStruct>(InitProfileDefaults)},
      {"BaseData", DefaultHex<BaseData>(CallInit)},
      {"ShoeUnitStruct", DefaultHex<ShoeUnitStruct>(Construct)},
      {"CrosUnitStruct", DefaultHex<CrosUnitStruct>(Construct)},
  };
  EXPECT_EQ(made, stored);
}

}  // namespace
}  // namespace girdex1::testing
