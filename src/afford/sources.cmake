list(APPEND KESTRANE_CORE_SOURCES
  afford/afford_solver.cpp
  afford/afford_texts.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  afford/affordability_screen.cpp
)
