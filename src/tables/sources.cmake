list(APPEND KESTRANE_CORE_SOURCES
  tables/frequencies.cpp
  tables/schedule_engine.cpp
)
list(APPEND KESTRANE_UI_SOURCES
)
