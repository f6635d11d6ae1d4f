kestrane_test(cli_tests SOURCES
  cli/schedule_command_test.cpp
  cli/cli_help_test.cpp
  cli/guide_figures_test.cpp
  cli/compare_command_test.cpp
  cli/chart_option_test.cpp
  cli/afford_command_test.cpp
  cli/plan_command_test.cpp
  cli/refinance_command_test.cpp
)
target_link_libraries(cli_tests PRIVATE kestrane_cli_commands)
add_dependencies(cli_tests kestrane-cli)
target_compile_definitions(cli_tests PRIVATE KESTRANE_CLI_PATH="$<TARGET_FILE:kestrane-cli>"
                                            KESTRANE_GUIDE_PATH="${CMAKE_SOURCE_DIR}/help/Kstuse.hlp")
