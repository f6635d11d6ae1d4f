kestrane_test(tables_engine_tests SOURCES
  tables/schedule_cells_test.cpp
  tables/schedule_printout_test.cpp
  tables/schedule_engine_test.cpp
  tables/schedule_engine_views_test.cpp
  tables/cents_schedule_test.cpp
  tables/housing_costs_test.cpp
  tables/refinance_test.cpp
  tables/loan_state_test.cpp
)
kestrane_test(tables_file_tests SOURCES
  tables/schedule_file_test.cpp
  tables/plan_file_test.cpp
)
kestrane_test(tables_help_tests SOURCES
  tables/tables_help_text_test.cpp
)
kestrane_test(tables_ui_tests UI SOURCES
  tables/tables_screen_test.cpp
  tables/tables_screen_navigation_test.cpp
  tables/tables_screen_files_test.cpp
  tables/tables_screen_output_test.cpp
  tables/tables_screen_layout_test.cpp
)
target_link_libraries(tables_ui_tests PRIVATE kestrane_cli_commands)
