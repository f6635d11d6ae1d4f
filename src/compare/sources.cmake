list(APPEND KESTRANE_CORE_SOURCES
  compare/comparison_engine.cpp
)
list(APPEND KESTRANE_UI_SOURCES
)
