// libFuzzer target: any bytes as a plan file. Reading must neither crash nor take values a plan
// cannot hold; a plan that reads computes, and its file written again reads back the same.
#include "finance/lender_loop.h"
#include "tables/plan_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const PlanFileRead read = ReadPlanFile(bytes);
    if (!read.inputs)
        return 0;
    const PlanOutcome outcome = ComputePlan(*read.inputs);
    if (outcome.failure == PlanFailure::BadInputs)
        std::abort(); // the reader let through what the loop refuses
    const PlanFileRead again = ReadPlanFile(PlanFileBytes(*read.inputs));
    if (!again.inputs || !(*again.inputs == *read.inputs))
        std::abort();
    return 0;
}
