#include "manway/assembly/assembly_kinds.h"

namespace manway {
namespace {

constexpr const char* kLiftingDevice = "Подъемно-поворотное устройство";

constexpr AssemblyKind kKinds[] = {
    {1, 4044, "2001assm.loa", 3, 1001, 0, 0, "Люк по ОСТ 2001"},
    {2, 4045, "2002assm.loa", 8, 1012, 1015, 1, "Люк по ОСТ 2002"},
    {3, 4046, "2003assm.loa", 6, 1015, 0, 1, "Люк по ОСТ 2003"},
    {4, 4047, "2004assm.loa", 6, 1019, 0, 0, "Люк по ОСТ 2004"},
    {5, 4048, "2094assm.loa", 7, 1012, 1015, 1, "Люк по ОСТ 2094"},
    {6, 4049, "2005assm.loa", 5, 1018, 0, 0, "Люк по ОСТ 2005"},
    {7, 4050, "2006assm.loa", 5, 1018, 0, 0, "Люк по ОСТ 2006"},
    {8, 4051, "2007assm.loa", 5, 1018, 0, 0, "Люк по ОСТ 2007"},
    {9, 4052, "2008assm.loa", 5, 1029, 0, 0, "Шарнирное устройство"},
    {10, 4053, "20131assm.loa", 12, 1034, 0, 0, kLiftingDevice},
    {11, 4054, "20132assm.loa", 7, 1034, 0, 0, kLiftingDevice},
    {12, 4055, "20133assm.loa", 12, 1034, 0, 0, kLiftingDevice},
};

struct PartTable {
  int kind;
  int variant;  // 0: every variant
  const char* file;
  int columns;
};

constexpr PartTable kPartTables[] = {
    {1, 0, "_2001_.loa", 16},  {2, 1, "_2002_1.loa", 10}, {2, 2, "_2002_2.loa", 10}, {2, 3, "_2002_3.loa", 10},
    {3, 1, "_2003_1.loa", 9},  {3, 2, "_2003_2.loa", 9},  {4, 1, "_2004_1.loa", 11}, {4, 2, "_2004_2.loa", 11},
    {5, 1, "_2094_1.loa", 8},  {5, 2, "_2094_2.loa", 9},  {5, 3, "_2094_3.loa", 9},  {6, 1, "_2005_1.loa", 10},
    {6, 2, "_2005_2.loa", 10}, {7, 1, "_2006_1.loa", 9},  {7, 2, "_2006_2.loa", 9},  {8, 1, "_2007_1.loa", 9},
    {8, 2, "_2007_2.loa", 9},  {9, 0, "_2012.loa", 4},    {10, 0, "_2013_1.loa", 7}, {11, 0, "_2013_2.loa", 7},
    {12, 0, "_2013_3.loa", 7},
};

}  // namespace

const AssemblyKind* KindOf(int kind) {
  for (const AssemblyKind& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

int RootOf(const AssemblyKind& kind, int variant) {
  return variant == 1 || kind.rootOtherwise == 0 ? kind.root : kind.rootOtherwise;
}

bool AssemblyPartTable(int kind, int variant, std::string& file, int& columns) {
  for (const PartTable& t : kPartTables) {
    if (t.kind == kind && (t.variant == 0 || t.variant == variant)) {
      file = t.file;
      columns = t.columns;
      return true;
    }
  }
  return false;
}

}  // namespace manway
