kestrane_test(afford_core_tests SOURCES
  afford/afford_solver_test.cpp
)

kestrane_test(afford_ui_tests UI SOURCES
  afford/afford_screen_test.cpp
)

kestrane_test(afford_cli_tests SOURCES
  afford/afford_command_test.cpp
)
target_link_libraries(afford_cli_tests PRIVATE kestrane_cli_commands)
