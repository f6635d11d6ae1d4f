# Benchmarks, built with the program and run by hand: build/kestrane_bench
add_executable(kestrane_bench ${CMAKE_SOURCE_DIR}/bench/schedule_bench.cpp)
target_link_libraries(kestrane_bench PRIVATE kestrane_core benchmark::benchmark
                                             benchmark::benchmark_main)
