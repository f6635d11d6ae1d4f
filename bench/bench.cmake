# Start-up timing: prints the time at which the menu has first been painted (see the file).
add_executable(kestrane_startup_probe ${CMAKE_SOURCE_DIR}/bench/startup_probe.cpp)
target_link_libraries(kestrane_startup_probe PRIVATE kestrane_ui)

find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  return()
endif()

# Benchmarks, built with the program and run by hand: build/kestrane_bench
add_executable(kestrane_bench ${CMAKE_SOURCE_DIR}/bench/schedule_bench.cpp)
target_link_libraries(kestrane_bench PRIVATE kestrane_core benchmark::benchmark)
# It also times kestrane-cli as a process, from the same folder.
add_dependencies(kestrane_bench kestrane-cli)

# The tables screen's Calculate up to the grid filled: build/tables_screen_bench
add_executable(tables_screen_bench ${CMAKE_SOURCE_DIR}/bench/tables_screen_bench.cpp)
target_link_libraries(tables_screen_bench PRIVATE kestrane_ui benchmark::benchmark)

# The largest schedule printout to PDF: build/printout_bench
add_executable(printout_bench ${CMAKE_SOURCE_DIR}/bench/printout_bench.cpp)
target_link_libraries(printout_bench PRIVATE kestrane_print benchmark::benchmark)
