kestrane_test(finance_tests SOURCES
  finance/frequencies_test.cpp
  finance/lender_loop_test.cpp
  finance/mortgage_payment_test.cpp
)
