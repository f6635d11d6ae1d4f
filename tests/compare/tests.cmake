kestrane_test(compare_engine_tests SOURCES
  compare/comparison_engine_test.cpp
  compare/comparison_help_text_test.cpp
  compare/comparison_remove_test.cpp
)

kestrane_test(compare_ui_tests UI SOURCES
  compare/comparison_screen_test.cpp
)
kestrane_test(compare_file_tests SOURCES
  compare/comparison_file_test.cpp
)
kestrane_test(compare_printout_tests SOURCES
  compare/comparison_printout_test.cpp
)
target_link_libraries(compare_ui_tests PRIVATE kestrane_cli_commands)
