#include "test_fault.h"

// The shipped program: no test can reach into it.
namespace zelvar::testHooks {

void adjust(SupervisorTimings& /*timings*/)
{}

void arm(const HomeScreenState& /*state*/, QObject& /*owner*/)
{}

} // namespace zelvar::testHooks
