#pragma once

// The time one frame may take, for tests of work that must never hold the window up. Under the
// sanitizers every instruction costs several times as much; the budget grows with it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int frameBudgetMs = 16 * 5;
#else
inline constexpr int frameBudgetMs = 16;
#endif
