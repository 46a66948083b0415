#pragma once

class QString;

namespace zelvar {

// From now on, a warning from Qt or from the application fails the test that is running: in a
// test of the UI a warning is a fault found (a signal to nowhere, a layout fighting itself), not
// noise. The few the offscreen platform prints by design are allowed, each named with its reason
// in warning_guard.cpp. Call it first thing in initTestCase: QtTest has its own handler by then,
// which still prints every message.
void failOnWarnings();
// The next warning that starts with this is one the test provokes on purpose: it passes, once.
void expectWarning(const QString& start);

} // namespace zelvar
