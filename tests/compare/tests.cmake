kestrane_test(compare_engine_tests SOURCES
  compare/comparison_engine_test.cpp
)
kestrane_test(compare_printout_tests SOURCES
  compare/comparison_printout_test.cpp
)
