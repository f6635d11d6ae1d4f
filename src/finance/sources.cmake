list(APPEND KESTRANE_CORE_SOURCES
  finance/frequencies.cpp
  finance/apr.cpp
  finance/lender_loop.cpp
  finance/mortgage_payment.cpp
  finance/payment_dates.cpp
)
