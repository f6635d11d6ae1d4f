kestrane_test(dialogs_ui_tests UI SOURCES
  dialogs/ms_grid_test.cpp
)
