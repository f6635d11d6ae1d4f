kestrane_test(planner_core_tests SOURCES
  planner/plan_texts_test.cpp
)
kestrane_test(planner_ui_tests UI SOURCES
  planner/planner_screen_test.cpp
  planner/planner_costs_test.cpp
)
target_link_libraries(planner_ui_tests PRIVATE kestrane_cli_commands)
target_compile_definitions(planner_core_tests PRIVATE
                           KESTRANE_GUIDE_PATH="${CMAKE_SOURCE_DIR}/help/Kstuse.hlp")
