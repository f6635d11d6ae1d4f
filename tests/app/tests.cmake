kestrane_test(app_tests UI SOURCES
  app/menu_main_test.cpp
  app/personalize_screen_test.cpp
  app/help_window_test.cpp
  app/app_start_test.cpp
  app/dark_palette_test.cpp
)
target_compile_definitions(app_tests PRIVATE KESTRANE_GUIDE_PATH="${CMAKE_SOURCE_DIR}/help/Kstuse.hlp")
