list(APPEND KESTRANE_CORE_SOURCES
)
list(APPEND KESTRANE_UI_SOURCES
  dialogs/twips.cpp
  dialogs/ms_grid.cpp
)
