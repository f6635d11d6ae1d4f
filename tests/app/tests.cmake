kestrane_test(app_tests UI SOURCES
  app/main_menu_test.cpp
  app/personalize_screen_test.cpp
  app/help_window_test.cpp
  app/app_start_test.cpp
  app/desktop_open_test.cpp
  app/instance_channel_test.cpp
  app/dark_palette_test.cpp
  app/help_key_test.cpp
  app/focus_frame_test.cpp
  app/accessibility_test.cpp
  app/paste_of_nothing_test.cpp
  app/close_over_unsaved_test.cpp
)
target_compile_definitions(app_tests PRIVATE KESTRANE_GUIDE_PATH="${CMAKE_SOURCE_DIR}/help/Kstuse.hlp")
target_link_libraries(app_tests PRIVATE kestrane_cli_commands)
add_dependencies(app_tests kestrane)
target_compile_definitions(app_tests PRIVATE KESTRANE_PATH="$<TARGET_FILE:kestrane>")
