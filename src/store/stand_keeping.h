#pragma once

#include "stats/tally.h"

#include <string>

struct sqlite3;

namespace zelvar {

// A stand's own file of what it has counted and not yet handed over: the periods under way, the
// batches waiting, today's counts. Written whole, in one transaction, whenever the tally changes,
// so that a staff exit, a crash, a kill or a power cut loses nothing that was counted, and a batch
// sent again after one keeps its id (the service counts it once). Readable by its owner alone.
class StandKeeping
{
public:
    // Throws StoreUnavailable.
    explicit StandKeeping(const std::string& path);
    ~StandKeeping();
    StandKeeping(const StandKeeping&) = delete;
    StandKeeping& operator=(const StandKeeping&) = delete;

    // What the file holds; a part that is not sound counts (a file mended by hand, a disk's
    // fault) is left out. Throws StoreUnavailable.
    [[nodiscard]] stats::TallyState read();
    // Throws StoreUnavailable; the file then still holds what it held.
    void write(const stats::TallyState& state);

private:
    sqlite3* m_db = nullptr;
};

} // namespace zelvar
