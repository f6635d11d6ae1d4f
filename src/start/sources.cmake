list(APPEND KESTRANE_UI_SOURCES
  start/app_start.cpp
)
