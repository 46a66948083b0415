#pragma once

#include <optional>

// Raises this process's limit on open descriptors to the most it may have, for tests that hold
// thousands of sockets; the limit now, or nothing where sockets have no such limit (Windows).
std::optional<unsigned long long> raiseDescriptorLimit();
