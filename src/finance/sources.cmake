list(APPEND KESTRANE_CORE_SOURCES
  finance/frequencies.cpp
  finance/mortgage_payment.cpp
  finance/payment_dates.cpp
)
