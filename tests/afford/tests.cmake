kestrane_test(afford_core_tests SOURCES
  afford/afford_solver_test.cpp
)

kestrane_test(afford_ui_tests UI SOURCES
  afford/affordability_screen_test.cpp
)
