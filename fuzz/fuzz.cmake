# libFuzzer targets, one per reader of a data file; each has a seed corpus of valid files in
# fuzz/corpus/<name>. scripts/fuzz.sh builds and runs them.
set(KESTRANE_FUZZ_TARGETS settings_line schedule_file comparison_file plan_file)
foreach(name IN LISTS KESTRANE_FUZZ_TARGETS)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  target_link_libraries(fuzz_${name} PRIVATE kestrane_core)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
