#pragma once
// The seed of a test's random choices: VEK_TEST_SEED when set, else a new one. It is printed
// first, so a failed run (whose output ctest shows) can be repeated exactly.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace vek::test {

inline unsigned TestSeed() {
  const char* given = std::getenv("VEK_TEST_SEED");
  const unsigned seed = given && *given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  std::printf("seed %u (VEK_TEST_SEED=%u repeats this run)\n", seed, seed);
  std::fflush(stdout);
  return seed;
}

}  // namespace vek::test
