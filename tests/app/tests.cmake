kestrane_test(app_core_tests SOURCES
  app/money_test.cpp
  app/format_mask_test.cpp
  app/dates_test.cpp
  app/data_items_test.cpp
  app/settings_test.cpp
  app/program_directory_test.cpp
)

kestrane_test(app_ui_tests UI SOURCES
  app/entry_field_test.cpp
  app/message_box_test.cpp
  app/menu_main_test.cpp
  app/ms_grid_test.cpp
  app/personalize_screen_test.cpp
  app/help_window_test.cpp
)
target_compile_definitions(app_ui_tests PRIVATE KESTRANE_GUIDE_PATH="${CMAKE_SOURCE_DIR}/help/Kstuse.hlp")
