// The payment formula: the worked mortgage's payment, a share of it for other frequencies,
// and the inputs for which there is no payment.
#include "base/format_mask.h"
#include "finance/mortgage_payment.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(MortgagePayment, WorkedMortgageAndItsShares) {
    struct Case {
        const char* name;
        double share;
        const char* perPeriod;
    };
    const Case cases[] = {
        {"monthly", 1.0, "917.53"},
        {"semimonthly", 1.0 / 2.0, "458.76"},
        {"weekly, accelerated", 1.0 / 4.0, "229.38"},
    };
    for (const Case& c : cases) {
        const auto p = MortgagePayment(100000.0, 10.125f, 12, 25.0f, c.share);
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(FormatMask(p->monthly, Mask::Amount), "917.53") << c.name;
        EXPECT_EQ(FormatMask(p->perPeriod, Mask::Amount), c.perPeriod) << c.name;
    }
}

TEST(MortgagePayment, NoPaymentWithoutInterestOrTermOrOfAnEndlessPrincipal) {
    EXPECT_FALSE(MortgagePayment(100000.0, 0.0f, 12, 25.0f, 1.0));
    EXPECT_FALSE(MortgagePayment(100000.0, 10.0f, 12, 0.0f, 1.0));
    EXPECT_FALSE(MortgagePayment(std::numeric_limits<double>::infinity(), 10.0f, 12, 25.0f, 1.0));
}

} // namespace
