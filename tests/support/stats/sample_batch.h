#pragma once

#include "stats/batch.h"

#include <cstdint>
#include <string>

namespace zelvar {

// The visitors of a quarter of an hour at a stand: `finished` who saw their result (in turn in
// the three languages, a health age three years above their age, weight and smoking to improve)
// and one more who left on step 3.
[[nodiscard]] inline stats::Batch sampleBatch(std::int64_t from, int finished = 5,
                                              std::string id = stats::newBatchId())
{
    stats::Batch batch{std::move(id), from, from + 900, {}};
    for (int i = 0; i < finished; ++i) {
        stats::Visit visit;
        visit.language = static_cast<std::size_t>(i) % languageCount;
        visit.furthestStep = stats::stepCount;
        visit.result = stats::Visit::Result{.healthAge = 50.5,
                                            .age = 47,
                                            .answers = {2, 1, 3, 2, 1, 2},
                                            .improvements = {"weight", "smoking"}};
        visit.tookCode = i % 2 == 0;
        batch.counts += stats::countsOf(visit);
    }
    stats::Visit left;
    left.language = 0;
    left.furthestStep = 3;
    left.leftIdle = true;
    batch.counts += stats::countsOf(left);
    return batch;
}

} // namespace zelvar
