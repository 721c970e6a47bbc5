// Test entry: every logged error that a test did not expect fails it.
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new testkit::FailOnLoggedErrors);
  return RUN_ALL_TESTS();
}
