// Result: a value or the message of why there is none, and a failure that converts to a
// Result of any type.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/Result.h"

namespace velvane {
namespace {

Result<int> EvenHalf(int n) {
  if (n % 2 != 0) return Failure{QStringLiteral("%1 is odd.").arg(n)};
  return n / 2;
}

// A failure of one type passed on as another, the way callers hand a failure up.
Result<QString> Described(int n) {
  const Result<int> half = EvenHalf(n);
  if (!half) return Failure{half.error()};
  return QString::number(*half);
}

Result<void> Done(bool done) {
  if (!done) return Failure{QStringLiteral("Not done.")};
  return {};
}

struct Case {
  const char* name;
  std::function<Result<QString>()> make;
  bool ok;
  QString value;  // when ok
  QString error;
};

class ResultTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResultTest, HoldsAValueOrWhyNot) {
  const Case& c = GetParam();
  const Result<QString> result = c.make();
  EXPECT_EQ(result.ok(), c.ok);
  EXPECT_EQ(static_cast<bool>(result), c.ok);
  EXPECT_EQ(result.error(), c.error);
  if (c.ok) {
    EXPECT_EQ(result.value(), c.value);
    EXPECT_EQ(*result, c.value);
    EXPECT_EQ(result->size(), c.value.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResultTest,
    ::testing::Values(
        Case{"AValue", [] { return Result<QString>(QStringLiteral("sky")); }, true, "sky", ""},
        Case{"AnEmptyValueIsAValue", [] { return Result<QString>(QString()); }, true, "", ""},
        Case{"AFailure", [] { return Result<QString>(Failure{QStringLiteral("No.")}); }, false, "",
             "No."},
        Case{"AFailureWithoutWordsIsStillAFailure", [] { return Result<QString>(Failure{}); },
             false, "", ""},
        Case{"AValueMadeFromAnother", [] { return Described(8); }, true, "4", ""},
        Case{"AFailurePassedOnAsAnotherType", [] { return Described(7); }, false, "", "7 is odd."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultTest, DoneOrWhyNot) {
  EXPECT_TRUE(Done(true).ok());
  EXPECT_TRUE(Done(true).error().isEmpty());
  const Result<void> notDone = Done(false);
  EXPECT_FALSE(notDone);
  EXPECT_EQ(notDone.error(), "Not done.");
}

// A value that can only be moved (a working room's owner) is handed out whole.
TEST(ResultTest, AMoveOnlyValueIsMovedOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(5);
  ASSERT_TRUE(made);
  const std::unique_ptr<int> taken = std::move(made).value();
  EXPECT_EQ(*taken, 5);
}

TEST(ResultDeathTest, TheValueOfAFailureStopsTheProgram) {
  const Result<int> odd = EvenHalf(3);
  EXPECT_DEATH(static_cast<void>(odd.value()), "3 is odd");
}

}  // namespace
}  // namespace velvane
