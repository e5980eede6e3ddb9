#include <gtest/gtest.h>

#include "platform/Numbers.h"

using namespace vek;

TEST(Numbers, ValReadsAsFarAsTheTextIsANumber) {
  struct Case { const char* text; double value; } cases[] = {
      {"", 0}, {"abc", 0}, {"  12", 12}, {" 1.0000", 1}, {"-2.5x", -2.5}, {".5", 0.5},
      {"1E3", 1000}, {"1E", 1}, {"12 34", 12}, {"+7", 7}, {"-", 0}, {"1.2.3", 1.2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Numbers, ShortTextAndSignPosition) {
  struct Case { double value; const char* text; } cases[] = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {0.5, ".5"}, {-0.25, "-.25"}, {1234.5, "1234.5"},
      {1e16, "1E+16"}, {123456789012345.0, "123456789012345"}, {0.1 + 0.2, ".3"}};
  for (const auto& c : cases) EXPECT_EQ(NumText(c.value), c.text) << c.value;
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-1), "-1");
}

TEST(Numbers, IsNumberWantsTheWholeText) {
  EXPECT_TRUE(IsNumber(" 12.5 "));
  EXPECT_TRUE(IsNumber("-3"));
  EXPECT_FALSE(IsNumber("12a"));
  EXPECT_FALSE(IsNumber(""));
}
