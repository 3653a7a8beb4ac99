#include "qvbcalc/arithmetic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

std::string SyntaxError(int position) {
  return std::string(kSyntaxError) + " " + std::to_string(position);
}

struct Vector {
  std::vector<std::string> before;  // evaluated first, in order
  std::string expression;
  std::string result;
  // Variables afterwards: name and value; a value of "-" means the variable does not exist.
  std::vector<std::pair<std::string, std::string>> variables;
};

const std::vector<Vector>& Vectors() {
  static const std::vector<Vector> vectors = {
      // priorities and the blank
      {{}, "2+3*4", "14", {}},
      {{}, "2++3*4", "20", {}},
      {{}, "1+2>2", "1", {}},
      {{}, "2 + 3", "2", {}},
      {{}, "2+ 3", "3", {}},
      {{}, "2^3^2", "64", {}},
      // minus
      {{}, "-5", "-5", {}},
      {{}, "3*-2", "-6", {}},
      {{}, "2--3", "-1", {}},
      // types
      {{}, "7/2", "3", {}},
      {{}, "-7/2", "-4", {}},
      {{}, "7.0/2", "3.5", {}},
      {{}, "1.5+1.5", "3.0", {}},
      {{}, "1/0", kDivisionByZero, {}},
      {{}, "", "0", {}},
      {{}, "\"ab", "0", {}},
      // assignment, steps and the apostrophe
      {{}, "x=5", "5", {{"x", "5"}}},
      {{"x=5"}, "x'", "6", {{"x", "5"}}},
      {{"x=5"}, "x''", "6", {{"x", "6"}}},
      {{"x=5"}, "x+", "6", {{"x", "6"}}},
      {{"x=5"}, "x-", "4", {{"x", "4"}}},
      {{"x=5"}, "x^", "25", {{"x", "25"}}},
      {{"x=5"}, "x=+2", "7", {{"x", "7"}}},
      {{"x=5"}, "x=*3", "15", {{"x", "15"}}},
      {{"x=5"}, "x= 5", "5", {{"x", "5"}}},
      {{"x=5"}, "'x", "4", {{"x", "5"}}},
      {{}, "'\"ab\"", " ab", {}},
      {{"t=\"ab\""}, "t+", "ab ", {{"t", "ab "}}},
      {{"t=\"ab\""}, "t^", "abab", {{"t", "abab"}}},
      {{}, "y+1", "1", {{"y", ""}}},
      // texts
      {{}, "\"ab\"+\"cd\"", "abcd", {}},
      {{}, "\"ab\"-\"cd\"", "cdab", {}},
      {{}, "\"ab\"*\"cd\"", "ab cd", {}},
      {{}, "\"ab\"/\"cd\"", "cd ab", {}},
      {{}, "\"ab\"^\"-\"", "-ab-", {}},
      {{}, "\"abc\">\"de\"", "1", {}},
      {{}, "\"12\"&\"3\"", "15", {}},
      {{}, "\"ab\"&\"3\"", "ab3", {}},
      {{}, "\"a b\"+1", "a b1", {}},
      // comparisons and logic
      {{}, "10#10.0", "1", {}},
      {{}, "2.5~2", "1", {}},
      {{}, "\" a \"~\"A\"", "1", {}},
      {{}, "\" я \"~\"Я\"", "1", {}},
      {{}, "1`1", "0", {}},
      {{}, "\"ab\"`\"ac\"", "1", {}},
      {{}, "1|0", "1", {}},
      {{}, "0&0", "0", {}},
      {{}, "2<10", "1", {}},
      {{}, "\"abc\"?\"a*\"", "1", {}},
      {{}, "\"a1\"?\"[a-c]#\"", "1", {}},
      {{}, "\"Ab\"?\"a?\"", "0", {}},
      {{}, "\"x\"?\"[!a-c]\"", "1", {}},
      // lists
      {{}, "a;b;c=1;2;3", "3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {{}, "a;b=0!", "0", {{"a", "0"}, {"b", "0"}}},
      {{}, "a[1..3]=7!", "7", {{"a[1]", "7"}, {"a[2]", "7"}, {"a[3]", "7"}}},
      {{"a[0]=4"}, "a[]", "4", {{"a[]", "-"}}},
      // type marks
      {{}, "%3.7", "3", {}},
      {{}, "@3", "3.0", {}},
      {{"v=\"2.5\""}, "%v", "2", {{"v", "2"}}},
      // protected names
      {{}, ".k:=2", "2", {{".k", "2"}}},
      {{".k:=2"}, ".k=4", "4", {{".k", "2"}}},
      // read and delete
      {{"x=5"}, "x\\", "5", {{"x", "-"}}},
      // errors
      {{}, "x==1", SyntaxError(3), {}},
      {{}, "1,5", SyntaxError(2), {}},
      {{}, "1+)", SyntaxError(3), {}},
      {{}, "a[[1]]", SyntaxError(3), {}},
      {{}, "1+x=2", SyntaxError(4), {}},
      {{}, "5=3", SyntaxError(2), {}},
      {{}, "5 =3", "5", {}},
      {{"x=5"}, "x=2/0", kDivisionByZero, {{"x", "5"}}},
  };
  return vectors;
}

TEST(Arithmetic, Vectors) {
  platform::SetFixedTime(platform::Clock::time_point{std::chrono::hours{1}});
  for (const Vector& v : Vectors()) {
    CalcState state;
    for (const std::string& e : v.before) Arithmetic(state, e);
    EXPECT_EQ(Arithmetic(state, v.expression), v.result) << v.expression;
    EXPECT_EQ(state.result, v.result) << v.expression;
    for (const auto& [name, value] : v.variables) {
      const int row = state.variables.Find(name);
      if (value == "-") {
        EXPECT_EQ(row, 0) << v.expression << ": " << name;
      } else {
        ASSERT_NE(row, 0) << v.expression << ": " << name;
        EXPECT_EQ(state.variables.Row(row).value, value) << v.expression << ": " << name;
      }
    }
  }
  platform::ClearFixedTime();
}

TEST(Arithmetic, AssignedValuesKeepTheirTypeCode) {
  CalcState state;
  Arithmetic(state, "x=5");
  Arithmetic(state, "r=7.0/2");
  Arithmetic(state, "t=\"ab\"");
  EXPECT_EQ(state.variables.Row(state.variables.Find("x")).type, "1");
  EXPECT_EQ(state.variables.Row(state.variables.Find("r")).type, "2");
  EXPECT_EQ(state.variables.Row(state.variables.Find("t")).type, "300");
  // A list flush types each value by its text.
  Arithmetic(state, "p;q=\"1.5\";\"z\"");
  EXPECT_EQ(state.variables.Row(state.variables.Find("p")).type, "2");
}

TEST(Arithmetic, ReadAndDeleteMovesTheRowsBelowUp) {
  CalcState state;
  Arithmetic(state, "a=1");
  Arithmetic(state, "b=2");
  Arithmetic(state, "c=3");
  EXPECT_EQ(Arithmetic(state, "b\\"), "2");
  EXPECT_EQ(state.variables.Count(), 2);
  EXPECT_EQ(state.variables.Row(2).name, "c");
  EXPECT_EQ(state.variables.Row(3).name, "");
  // The target follows its row when a row above it goes.
  EXPECT_EQ(Arithmetic(state, "c=a\\"), "1");
  EXPECT_EQ(state.variables.Row(state.variables.Find("c")).value, "1");
}

TEST(Arithmetic, RandomChoiceTakesOneOfTheTwo) {
  CalcState state;
  for (int i = 0; i < 20; ++i) {
    const std::string r = Arithmetic(state, "\"a\"|\"b\"");
    EXPECT_TRUE(r == "a" || r == "b") << r;
  }
  EXPECT_THROW(Arithmetic(state, "y|1"), CalcFailure);  // the empty y fails the strict reading
}

TEST(Arithmetic, CapacitiesAndOverflowsFail) {
  CalcState state;
  std::string ops = "1";
  for (int i = 0; i < 1000; ++i) ops += "+1";
  EXPECT_EQ(Arithmetic(state, ops), "1001");
  EXPECT_THROW(Arithmetic(state, ops + "+1"), CalcFailure);

  std::string names;
  for (int i = 0; i < 101; ++i) names += "n" + std::to_string(i) + ";";
  EXPECT_NO_THROW(Arithmetic(state, names + "z=1"));
  EXPECT_THROW(Arithmetic(state, names + "n101;z=1"), CalcFailure);

  EXPECT_NO_THROW(Arithmetic(state, "r[0..100]=1!"));
  EXPECT_THROW(Arithmetic(state, "r[0..101]=1!"), CalcFailure);
  EXPECT_THROW(Arithmetic(state, "r[0..40000]"), CalcFailure);

  EXPECT_THROW(Arithmetic(state, "10^400"), CalcFailure);
  EXPECT_THROW(Arithmetic(state, "-8^0.5"), CalcFailure);
  EXPECT_THROW(Arithmetic(state, std::string(32768, '1')), CalcFailure);
}

TEST(Arithmetic, NoTextThrowsAnythingButTheFailure) {
  // Every character class after every other, with a few endings: the result is a value, an
  // error text or the calculator's failure.
  const std::vector<std::string> pieces = {"0", ".", "\"", "'", "=", ";", "!", "\\", "@",
                                           "$", "%", "[", "]", ",", "(", ":", "№", "+",
                                           "-",  "*", "/", "^", "&", "|", ">", "#", "~",
                                           "?", "`", " ", "a", "Ж"};
  CalcState state;
  for (const std::string& a : pieces) {
    for (const std::string& b : pieces) {
      for (const char* tail : {"", "1", "x", "\"", "-", "'"}) {
        try {
          Arithmetic(state, a + b + tail);
        } catch (const CalcFailure&) {
        }
      }
    }
  }
  SUCCEED();
}

}  // namespace
}  // namespace qvbcalc
