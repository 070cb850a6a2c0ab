/*
 * Gives the helper tests a per-axis vector comparison with a readable failure message and a base
 * fixture that owns the headless host.
 */
#pragma once
// Shared bits of the helper tests: a headless world and vector checks within a small tolerance.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/testing/HeadlessHost.h"

namespace Tsrn::testing {

// The bound is inclusive and applies to each axis by itself, not to the distance; a NaN difference
// fails its comparison, so it is not near.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    const engine::Vector3 d = actual - expected;
    if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not near (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// GoogleTest builds a new fixture object per test, so tests do not share a host.
class HostTest : public ::testing::Test {
protected:
    HostTest() { engine::Debug::SetStderrSink(false); }
    engine::testing::HeadlessHost host;
};

}  // namespace Tsrn::testing
