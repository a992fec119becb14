#pragma once

// An endless stream of user actions for the soak tests: random bytes, drawn
// a block at a time from a seeded generator, decoded by DrawSteps, so a run
// is the same every time.

#include "ui/KeyScript.h"

#include <cstdint>
#include <random>
#include <vector>

class StepStream {
public:
    explicit StepStream(std::uint64_t seed) : m_random(seed) {}

    const ScriptStep& Next();
    // Forgets the steps drawn and not yet played.
    void Drop();

private:
    std::mt19937_64 m_random;
    std::vector<std::uint8_t> m_bytes = std::vector<std::uint8_t>(4096);
    std::vector<ScriptStep> m_steps;
    std::size_t m_next = 0;
};
