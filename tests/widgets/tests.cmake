kestrane_test(widgets_tests UI SOURCES
  widgets/entry_behaviour_test.cpp
  widgets/message_box_test.cpp
  widgets/ms_grid_test.cpp
  widgets/paste_guard_test.cpp
  widgets/save_file_dialog_test.cpp
)
