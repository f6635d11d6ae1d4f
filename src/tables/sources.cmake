list(APPEND KESTRANE_CORE_SOURCES
  tables/costs_data.cpp
  tables/housing_costs.cpp
  tables/payment_loop.cpp
  tables/plan_data.cpp
  tables/plan_file.cpp
  tables/refinance.cpp
  tables/schedule_cells.cpp
  tables/schedule_data.cpp
  tables/schedule_engine.cpp
  tables/loan_file_items.cpp
  tables/loan_state.cpp
  tables/schedule_file.cpp
  tables/schedule_printout.cpp
  tables/tables_help_text.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  tables/schedule_grid.cpp
  tables/tables_screen.cpp
  tables/tables_screen_files.cpp
)
