#include "qvbcalc/calculator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "qvbcalc/commands.h"
#include "fakes.h"
#include "platform/files.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

class Calc : public ::testing::Test {
 protected:
  std::string Value(const std::string& name) const {
    const auto& v = calc.state().variables;
    return v.Row(v.Find(name)).value;
  }
  test::ScriptedPrompt prompt;
  Calculator calc{prompt};
};

TEST_F(Calc, TheVocabularyHas132WordsWithoutDoubles) {
  std::set<std::string> words;
  for (const Command& c : Commands()) {
    words.insert(c.latin);
    words.insert(c.russian);
  }
  EXPECT_EQ(Commands().size(), 66u);
  EXPECT_EQ(words.size(), 132u);
}

TEST_F(Calc, KeepsTheTypedTextOnErrorsAndRecordsChangedTexts) {
  EXPECT_EQ(calc.Calculate(""), "");
  EXPECT_TRUE(calc.state().history.empty());
  EXPECT_EQ(calc.Calculate(" "), "");
  EXPECT_EQ(calc.state().history, std::vector<std::string>{" "});
  EXPECT_EQ(calc.Calculate("2*3.5"), "7.0");
  EXPECT_EQ(calc.Calculate("42"), "42");  // unchanged: no entry
  EXPECT_EQ(calc.Calculate("x==1"), "x==1");
  EXPECT_EQ(calc.Calculate("1/0"), "1/0");
  EXPECT_EQ(calc.state().history, (std::vector<std::string>{" ", "2*3.5"}));
  EXPECT_EQ(calc.state().historyCursor, 2);
}

TEST_F(Calc, HistoryUpAndDownStopAtTheirBounds) {
  EXPECT_EQ(calc.HistoryUp(), std::nullopt);  // empty history
  calc.Calculate("1+1");
  calc.Calculate("2+2");
  EXPECT_EQ(calc.HistoryUp(), "2+2");
  EXPECT_EQ(calc.HistoryUp(), "1+1");
  EXPECT_EQ(calc.HistoryUp(), "1+1");  // stays at the first
  EXPECT_EQ(calc.HistoryDown(), "2+2");
  EXPECT_EQ(calc.HistoryDown(), std::nullopt);  // after the last: the box keeps its text
  EXPECT_EQ(calc.state().historyCursor, 2);
  EXPECT_EQ(calc.HistoryDown(), std::nullopt);
  EXPECT_EQ(calc.state().historyCursor, 2);
}

TEST_F(Calc, EvaluatesBracketGroupsFromTheInside) {
  EXPECT_EQ(calc.Calculate("(1+2)*3"), "9");
  EXPECT_EQ(calc.Calculate("((1+2))"), "3");
  EXPECT_EQ(calc.Calculate("(1+(2*3))*2"), "14");
  EXPECT_EQ(calc.Calculate("(LEN,\"abc\")+1"), "4");
  // Equal groups go in one step: x is stepped once.
  calc.Calculate("x=1");
  EXPECT_EQ(calc.Calculate("(x+)+(x+)"), "4");
  EXPECT_EQ(Value("x"), "2");
  // An error inside a group keeps the typed text.
  EXPECT_EQ(calc.Calculate("(1/0)+1"), "(1/0)+1");
}

TEST_F(Calc, AnUnclosedBracketEndsWithAnError) {
  EXPECT_EQ(calc.Calculate("(1+2"), "(1+2");
  EXPECT_EQ(calc.EvalBrackets("(1+2"), kBracketError);
  EXPECT_EQ(calc.EvalBrackets("((1+2)"), kBracketError);
  EXPECT_EQ(calc.EvalBrackets(")("), kBracketError);
  // A value that brings its own group back cannot be replaced either.
  auto& vars = calc.state().variables;
  vars.Set(vars.Lookup("v"), "(v)", "300");
  EXPECT_EQ(calc.EvalBrackets("(v)"), kBracketError);
  vars.Set(vars.Lookup("w"), "((w))", "300");
  EXPECT_EQ(calc.EvalBrackets("(w)"), kBracketError);
}

TEST_F(Calc, RecognisesCommandWords) {
  EXPECT_EQ(calc.Calculate("len,\"abc\""), "3");
  EXPECT_EQ(calc.Calculate("дл,\"abc\""), "3");
  EXPECT_EQ(calc.Calculate("=LEN,\"abc\""), "3");
  EXPECT_EQ(calc.Calculate("  LEN,\"abcd\"  "), "4");
  // A blank before the comma, or no comma: the evaluator gets the text.
  EXPECT_EQ(calc.Calculate("LEN ,\"abc\""), "0");
  EXPECT_EQ(calc.Calculate("LEN"), "0");
}

TEST_F(Calc, ArgumentsKeepProtectedCommasAndEmptyPlaces) {
  EXPECT_EQ(calc.Calculate("LEN,\"a','b\""), "3");
  EXPECT_EQ(calc.Calculate("@STR,\"a','b\",\"','\",\";\""), "\"a;b\"");
  EXPECT_EQ(calc.Calculate("@STR,\"a'|'b\",\"'|'\",\";\""), "\"a;b\"");  // typed '|' too
  // ",," keeps the empty argument in its place.
  EXPECT_EQ(calc.Calculate("MSG,\"t\",,4"), "1");
  EXPECT_EQ(prompt.messages.back().title, "0");
  EXPECT_EQ(prompt.messages.back().style, 4);
}

TEST_F(Calc, MsgShowsTheStyleAndAnswersTheButton) {
  prompt.buttons = {kAnswerNo};
  EXPECT_EQ(calc.Calculate("MSG,\"Продолжить?\",\"Вопрос\",4"), "7");
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, "Продолжить?");
  EXPECT_EQ(prompt.messages[0].title, "Вопрос");
  EXPECT_EQ(prompt.messages[0].style, 4);
  prompt.buttons = {kAnswerYes};
  EXPECT_EQ(calc.Calculate("ИНФО,\"x\",\"\",4.5"), "6");
  EXPECT_EQ(prompt.messages[1].style, 4);  // halves to even
}

TEST_F(Calc, InAnswersTheTypedTextOrNothing) {
  prompt.inputs = {std::string("12,5"), std::nullopt};
  EXPECT_EQ(calc.EvalBrackets("IN,\"Длина\",\"Ввод\",\"10\""), "12,5");
  EXPECT_EQ(prompt.inputBoxes[0].text, "Длина");
  EXPECT_EQ(prompt.inputBoxes[0].title, "Ввод");
  EXPECT_EQ(prompt.inputBoxes[0].defaultText, "10");
  EXPECT_EQ(calc.EvalBrackets("IN,\"Длина\""), "");
}

TEST_F(Calc, IfTakesTheIntegerPartOfItsCondition) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"IF,1,yes,\"no\"", "yes"},
      {"IF,0.9,yes,\"no\"", "no"},
      {"IF,-1,yes,\"no\"", "no"},
      {"IF,2,a','b,\"no\"", "a,b"},  // the true text as written
      {"IF,(2>1),(1+1),\"no\"", "2"},
      {"IF,0,yes", ""},
      {"ЕСЛИ,0,yes,1+1", "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc.EvalBrackets(c.text), c.value) << c.text;
}

TEST_F(Calc, CaseAndSwitchChooseTheirAlternative) {
  calc.Calculate("s=\"b\"");
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"CASE,2,1:\"one\",2:\"two\",ELSE:\"other\"", "two"},
      {"CASE,5,1:\"one\",2:\"two\",ELSE:\"other\"", "other"},
      {"CASE,5,ELSE:\"first\",5:\"five\"", "first"},
      {"CASE,5,1:\"one\",2:\"two\"", "0"},
      {"CASE,\"2.0\",2:\"number\"", "number"},    // two texts of one number
      {"CASE,s,\"b\":\"text\",ELSE:\"x\"", "text"},
      {"CASE,s,\"B\":\"text\",ELSE:\"x\"", "x"},  // a text matches only itself
      {"CASE,1,1:\"a':'b\"", "a:b"},
      {"СЛУЧАЙ,1,1:\"да\",иначе:\"нет\"", "да"},
      {"SWITCH,1>2:\"a\",2>1:\"b\",ELSE:\"c\"", "b"},
      {"SWITCH,0:\"a\",0:\"b\",ELSE:\"c\"", "c"},
      {"SWITCH,ELSE:\"first\",1:\"b\"", "first"},
      {"SWITCH,0:\"a\",0:\"b\"", "0"},
      {"CASE,1,\"a,b\":\"x\"", kCaseError},
      {"SWITCH,\"a,b\":\"x\"", kSwitchError},
  };
  for (const auto& c : cases) EXPECT_EQ(calc.EvalBrackets(c.text), c.value) << c.text;
  // A SWITCH condition that is not a number ends the command by the failure rule.
  EXPECT_EQ(calc.EvalBrackets("SWITCH,\"x\":\"a\""), "x");
  // An error result keeps the typed text.
  EXPECT_EQ(calc.Calculate("CASE,1,\"a,b\":\"x\""), "CASE,1,\"a,b\":\"x\"");
}

TEST_F(Calc, ExitEndAndErase) {
  calc.Calculate("1+1");
  calc.HistoryUp();
  EXPECT_EQ(calc.EvalBrackets("EXIT,"), "1");
  EXPECT_EQ(calc.state().historyCursor, 1);
  calc.HistoryUp();
  EXPECT_EQ(calc.EvalBrackets("КОНЕЦ,"), "1");
  EXPECT_EQ(calc.state().historyCursor, 1);

  for (const char* e : {"a=1", "_b=2", "_c=3", "d=4", "_e=5"}) calc.Calculate(e);
  EXPECT_EQ(calc.EvalBrackets("ERASE,0"), "1");
  const auto& vars = calc.state().variables;
  ASSERT_EQ(vars.Count(), 2);
  EXPECT_EQ(vars.Row(1).name, "a");
  EXPECT_EQ(vars.Row(2).name, "d");
  EXPECT_EQ(vars.Row(3).name, "");
  EXPECT_EQ(calc.EvalBrackets("ОЧИСТ,1"), "1");
  EXPECT_EQ(vars.Count(), 0);
}

TEST_F(Calc, AFailureOutsideACommandKeepsTheTextAndInsideEndsOnlyTheCommand) {
  std::string ops = "1";
  for (int i = 0; i < 1001; ++i) ops += "+1";
  EXPECT_EQ(calc.Calculate(ops), ops);
  EXPECT_TRUE(calc.state().history.empty());
  // Inside a command the failure rule ends only the command, with the result the failing
  // argument left (empty); the calculation goes on.
  EXPECT_EQ(calc.Calculate("(LEN," + ops + ")+5"), "5");
  EXPECT_EQ(calc.Calculate(std::string(40000, '1')), std::string(40000, '1'));
}

TEST_F(Calc, AskedBeforeSideEffectsOfAStoredValue) {
  bool typed = false;
  calc.SetConfirmHook(AskUnlessTyped(prompt, [&] { return typed; }));
  prompt.buttons = {kAnswerNo};
  EXPECT_EQ(calc.Calculate("SHELL,\"notepad.exe\",1"), "0");
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_NE(prompt.messages[0].text.find("SHELL,\"notepad.exe\",1"), std::string::npos);
  EXPECT_EQ(prompt.messages[0].style, kStyleYesNo | kStyleQuestion);
  // A command without side effects runs unasked.
  EXPECT_EQ(calc.Calculate("LEN,\"ab\""), "2");
  EXPECT_EQ(prompt.messages.size(), 1u);
  // Typed in this session: it runs without a question.
  typed = true;
  EXPECT_NE(calc.Calculate("SHELL,\"notepad.exe\",1"), "0");
  EXPECT_EQ(prompt.messages.size(), 1u);
}

// A stored value naming a file to read (the line file or a whole file) is asked about as a command
// with side effects is; refused, nothing is read.
TEST_F(Calc, AskedBeforeAStoredValueReadsAFile) {
  const std::string secret = ::testing::TempDir() + "qvbcalc-secret-" + std::to_string(::getpid()) + ".txt";
  ASSERT_TRUE(platform::WriteFileAtomic(secret, std::string("secret\r\n")));
  bool typed = false;
  calc.SetConfirmHook(AskUnlessTyped(prompt, [&] { return typed; }));
  prompt.buttons = {kAnswerNo, kAnswerNo};
  EXPECT_EQ(calc.Calculate("@OPEN,\"" + secret + "\""), "0");
  EXPECT_EQ(calc.Calculate("OPEN,\"" + secret + "\""), "0");
  EXPECT_EQ(calc.Calculate("READ,"), "\"\"") << "no line file was opened";
  ASSERT_EQ(prompt.messages.size(), 2u);
  EXPECT_NE(prompt.messages[0].text.find("@OPEN,\"" + secret), std::string::npos);
  EXPECT_NE(prompt.messages[1].text.find("OPEN,\"" + secret), std::string::npos);
  typed = true;
  EXPECT_EQ(calc.Calculate("@OPEN,\"" + secret + "\""), "\"secret\r\n\"");
  EXPECT_EQ(prompt.messages.size(), 2u);
  std::remove(secret.c_str());
}

}  // namespace
}  // namespace qvbcalc

namespace qvbcalc {
namespace {

// Texts built at random from the language's pieces: every one ends with a text for the box, none
// throws or hangs. Side effects are refused so that nothing leaves the process.
TEST(CalculatorRobustness, RandomTextsEnd) {
  const std::vector<std::string> pieces = {
      "(", ")", ",", ",,", ":", "':'", "','", "\"", "'", "=", "==", ";", "!", "\\", "$", "%",
      "@", "[", "]", "..", " ", "+", "-", "*", "/", "^", "&", "|", ">", "<", "#", "~", "?",
      "`", "1", "0", "2.5", "x", "_y", "a[1..3]", "ELSE", "ИНАЧЕ", "Ж", "CASE", "SWITCH", "IF",
      "MID", "LEFT", "STR", "@LIA", "@STR", "@KEY", "CRIPT", "INSTR", "ROUND", "RND", "ERASE",
      "EXIT", "READ", "EOF", "CHR", "ASC", "LEN", "MSG", "IN", "SHELL", "KILL", "SAVEREG", "UCASE"};
  test::ScriptedPrompt prompt;
  Calculator calc{prompt};
  calc.SetConfirmHook([](std::string_view) { return false; });
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const unsigned length = 1 + next() % 12;
    for (unsigned k = 0; k < length; ++k) text += pieces[next() % pieces.size()];
    EXPECT_NO_THROW(calc.Calculate(text)) << text;
  }
}

}  // namespace
}  // namespace qvbcalc
