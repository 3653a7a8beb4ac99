#pragma once

#include <cstddef>
#include <string>

// The packed row record of each element type's list file as the reader fills it: the read columns in
// order, numbers as float64, texts as fixed, zero-terminated character arrays (see list_columns).

namespace vent::fit {

#pragma pack(push, 1)
struct CSHconR {  // type 1
  double s, h, l;
  char Mk[10];
  double t, m, p;
};
struct CSHconC {  // type 6
  double d, l;
  char Mk[10];
  double t, m, p;
};
struct CSHturnR {  // types 2 and 13
  double s, h, l;
  char Isp[10];
  char Mk[10];
  double t, m, p;
};
struct CSH33 {  // type 3
  double s, h, s2, dR;
  char Isp[4];
  char Mk[4];
  double t, m, p;
};
struct CSH6 {  // type 4
  double s1, h1, s2, h2, dL;
  char Mk[10];
  double t, m, p;
};
struct CSH7 {  // type 5
  double s, h, d, dL;
  char Mk[10];
  double t, m, p;
};
struct CSHturnC {  // types 7 and 14
  double s, dR;
  char Mk[10];
  double t2, m, p;
};
struct CSH8 {  // type 8
  double D, d, L, S;
  char Mk[10];
  double t, m, p;
};
struct CSH9 {  // type 9
  double D, d, L;
  char Mk[10];
  double t2, m, p;
};
struct CSHsc {  // type 11
  char MK[40];
  double s, h, L;
  char Pr[10];
  double m, p;
};
struct CSHsr {  // type 12
  char Mk[40];
  double s, L;
  char Pr[10];
  char Con[10];
  double m, p;
};
struct CSHInsertRect {  // type 16
  char MK[40];
  double s, h, L;
  char Nv[40];
  double m, p;
};
struct CSHInsertCir {  // type 17
  char MK[40];
  double s, L;
  char Nv[5];
  double m, p;
};
struct CSHCut {  // type 18
  double S, H, D, R, L;
  char Isp[10];
  char Mk[10];
  double t, m, p;
};
struct CSHCut2 {  // type 19
  double d, D, L, R;
  char Mk[10];
  double t, m, p;
};
struct CSHturnS {  // type 20
  double s, h, dR, dR2, dL;
  char Isp[10];
  char Mk[10];
  double t, m, p;
};
#pragma pack(pop)

static_assert(sizeof(CSHconR) == 58);
static_assert(sizeof(CSHconC) == 50);
static_assert(sizeof(CSHturnR) == 68);
static_assert(sizeof(CSH33) == 64);
static_assert(sizeof(CSH6) == 74);
static_assert(sizeof(CSH7) == 66);
static_assert(sizeof(CSHturnC) == 50);
static_assert(sizeof(CSH8) == 66);
static_assert(sizeof(CSH9) == 58);
static_assert(sizeof(CSHsc) == 90);
static_assert(sizeof(CSHsr) == 92);
static_assert(sizeof(CSHInsertRect) == 120);
static_assert(sizeof(CSHInsertCir) == 77);
static_assert(sizeof(CSHCut) == 84);
static_assert(sizeof(CSHCut2) == 66);
static_assert(sizeof(CSHturnS) == 84);
static_assert(offsetof(CSHInsertCir, Nv) == 56);
static_assert(offsetof(CSHInsertRect, Nv) == 64);

// A fixed text field as a string: up to its first zero.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string(field, n);
}

}  // namespace vent::fit
