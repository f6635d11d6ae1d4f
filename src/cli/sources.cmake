# kestrane-cli: a thin executable over a small library of commands, so that tests can run
# a command in-process. Each command lives in its own file; add new ones to this list.
set(KESTRANE_CLI_SOURCES
  src/cli/cli_options.cpp
  src/cli/command_line.cpp
  src/cli/refusal.cpp
  src/cli/json_output.cpp
  src/cli/schedule_command.cpp
  src/cli/schedule_output.cpp
  src/cli/compare_output.cpp
  src/cli/printout_option.cpp
  src/cli/chart_option.cpp
  src/cli/afford_command.cpp
  src/cli/compare_command.cpp
  src/cli/plan_command.cpp
  src/cli/refinance_command.cpp
)
list(TRANSFORM KESTRANE_CLI_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
add_library(kestrane_cli_commands STATIC ${KESTRANE_CLI_SOURCES})
target_link_libraries(kestrane_cli_commands PUBLIC kestrane_core kestrane_print)

add_executable(kestrane-cli ${CMAKE_SOURCE_DIR}/src/cli/main.cpp)
target_link_libraries(kestrane-cli PRIVATE kestrane_cli_commands)
