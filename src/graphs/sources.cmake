list(APPEND KESTRANE_CORE_SOURCES
  graphs/bar_chart_model.cpp
  graphs/graph_data.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  graphs/bar_chart.cpp
  graphs/graph_screen.cpp
)
# Drawing a chart needs Qt Gui but no widgets, so kestrane-cli draws its PNGs with it.
list(APPEND KESTRANE_PRINT_SOURCES
  graphs/bar_chart_paint.cpp
)
