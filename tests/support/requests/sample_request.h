#pragma once

#include "core/zelvar_input.h"

#include <string>

namespace zelvar {

// A questionnaire any service must answer: a man of forty, 80 kg, 180 cm, no body-fat reading,
// the middle answers and a few to improve.
[[nodiscard]] ZelvarInput manOfForty();

// Its request body, written by the client's own writer, so that a test of the service sends
// what the application sends.
[[nodiscard]] std::string sampleQuestionnaire();

// A reply as large as a flooding service may send: a result with this many things to improve.
[[nodiscard]] std::string floodingReply(int improvements = 10000);

} // namespace zelvar
