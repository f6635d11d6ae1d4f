list(APPEND KESTRANE_CORE_SOURCES
  planner/plan_grid.cpp
  planner/plan_of_schedule.cpp
  planner/plan_texts.cpp
  planner/planner_help_text.cpp
  planner/planner_printout.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  planner/planner_screen.cpp
  planner/planner_screen_files.cpp
  planner/planner_screen_costs.cpp
  planner/plan_costs_panel.cpp
  planner/refinance_dialog.cpp
  planner/plan_events_editor.cpp
  planner/plan_chart_view.cpp
)
# The chart is drawn with Qt Gui, without widgets.
list(APPEND KESTRANE_PRINT_SOURCES
  planner/plan_chart.cpp
)
