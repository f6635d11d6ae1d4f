list(APPEND KESTRANE_CORE_SOURCES
  tables/tables_help_text.cpp
)
list(APPEND KESTRANE_UI_SOURCES
)
