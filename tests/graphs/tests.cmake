kestrane_test(graphs_core_tests SOURCES
  graphs/graph_data_test.cpp
)
kestrane_test(graphs_ui_tests UI SOURCES
  graphs/bar_chart_test.cpp
)
kestrane_test(graphs_screen_tests UI SOURCES
  graphs/graph_screen_test.cpp
)
