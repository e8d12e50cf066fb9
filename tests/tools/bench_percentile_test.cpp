// The bench's percentile: the nearest rank, so that the 99th of a busy
// scene's frames is a frame that happened.
#include <gtest/gtest.h>

#include "tools/bench/stats.h"

namespace {

struct Case {
  std::vector<double> samples;
  double fraction, expected;
};

TEST(BenchPercentile, IsTheNearestRank) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  const Case cases[] = {
      {{}, 0.99, 0},       {{7}, 0.99, 7},    {hundred, 0.99, 99},  {hundred, 0.5, 50},
      {hundred, 1.0, 100}, {hundred, 0.0, 1}, {{1, 2, 3}, 0.99, 3}, {{3, 1, 2}, 0.5, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bench::percentile(c.samples, c.fraction), c.expected)
        << c.samples.size() << " samples at " << c.fraction;
}

}  // namespace
