#pragma once
// Counts heap allocations (global operator new) made on the calling thread while counting is on.
// The replacement operator new lives in AllocationCounter.cpp and is linked into every test
// executable that uses this class. Under AddressSanitizer, which checks new and delete itself,
// the replacement is left out and Available() answers false (tests then skip).
#include <cstddef>

namespace TestSupport {

class AllocationCounter {
public:
    static bool Available();
    static void Start();
    // Stops counting and answers how many allocations happened since Start.
    static size_t Stop();
};

} // namespace TestSupport
