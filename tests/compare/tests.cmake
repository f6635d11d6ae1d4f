kestrane_test(compare_engine_tests SOURCES
  compare/comparison_engine_test.cpp
)
