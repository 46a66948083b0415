#pragma once

class QObject;

namespace zelvar {

class HomeScreenState;
struct SupervisorTimings;

// What the supervisor's tests do to a real stand, in a variant of the program built with the
// tests alone (`zelvar_test_variant`); the shipped program has none of it and reads no variable
// for it. In the variant, ZELVAR_TEST_FAULT set to "crash:AGE" or "hang:AGE" makes the stand
// crash, or stop answering for good, once the age typed reads AGE ("crash:start" and
// "hang:start": a second after it opens), and ZELVAR_TEST_SILENCE_MS shortens the silence its
// supervisor waits.
namespace testHooks {

// The supervisor's timings, as the test asked for them.
void adjust(SupervisorTimings& timings);
// The fault the test asked for, armed on the stand's state for as long as `owner` lives.
void arm(const HomeScreenState& state, QObject& owner);

} // namespace testHooks

} // namespace zelvar
