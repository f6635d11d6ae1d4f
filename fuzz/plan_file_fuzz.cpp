// libFuzzer target: any bytes as a plan file. Reading must neither crash nor take values a plan
// cannot hold; a plan that reads computes with its costs, and its file written again reads back
// the same.
#include "finance/lender_loop.h"
#include "tables/housing_costs.h"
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
    if (outcome.ok()) {
        const HousingOutcome housing = ComputeHousing(*read.inputs, *outcome.result, read.costs);
        if (!housing.ok())
            std::abort(); // the reader let through costs the housing payment refuses
        ComputeDisclosure(*read.inputs, *outcome.result, *housing.result, read.costs);
    }
    const PlanFileRead again = ReadPlanFile(PlanFileBytes(*read.inputs, read.costs));
    if (!again.inputs || !(*again.inputs == *read.inputs) || !(again.costs == read.costs))
        std::abort();
    return 0;
}
