kestrane_test(afford_core_tests SOURCES
  afford/afford_solver_test.cpp
)
