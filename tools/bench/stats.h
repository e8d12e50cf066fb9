#pragma once
// Small sums over a run's samples.
#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// The nearest-rank percentile: the smallest sample that at least `fraction`
// of the samples do not exceed; 0 when there are none.
inline double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // The rank as a count of samples; the slack keeps 0.99 x 100 at 99.
  auto rank = size_t(std::ceil(fraction * double(samples.size()) - 1e-9));
  return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace bench
