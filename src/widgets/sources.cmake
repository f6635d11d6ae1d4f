# The screen kit every calculator and dialog is built from.
list(APPEND KESTRANE_UI_SOURCES
  widgets/colours_and_fonts.cpp
  widgets/ms_grid.cpp
  widgets/ms_grid_copy.cpp
  widgets/screen_parts.cpp
  widgets/quick_help_panel.cpp
  widgets/window_placement.cpp
  widgets/message_box.cpp
  widgets/entry_behaviour.cpp
  widgets/loan_input_panel.cpp
  widgets/fixed_dialog.cpp
  widgets/focus_frame.cpp
  widgets/paste_guard.cpp
  widgets/save_file_dialog.cpp
)
