// Typed answers drawn from a seeded generator, so that a random dialogue
// test runs the same answers every time.
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

class SeededAnswers {
public:
    explicit SeededAnswers(unsigned seed) : rng_(seed) {}
    // A real typed with its point and `decimals` decimals.
    std::string real(double lo, double hi, int decimals = 3) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::uniform_real_distribution<double>(lo, hi)(rng_));
        return buf;
    }
    std::string whole(int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng_)); }
    std::string pick(std::vector<std::string> choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng_)];
    }

private:
    std::mt19937 rng_;
};

}  // namespace testing_support
