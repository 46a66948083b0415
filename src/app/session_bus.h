#pragma once

namespace zelvar {

// A stand uses a desktop's session bus where one runs (a screen reader listens there) and never
// starts one of its own: where none runs, Qt's D-Bus library would launch a bus daemon with the
// first window (dbus-launch, when installed), which outlives the stand and writes into its
// user's home. Call before the application object exists; its children inherit the choice.
void keepToSessionBusThere();

} // namespace zelvar
