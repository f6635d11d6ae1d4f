kestrane_test(tables_help_tests SOURCES
  tables/tables_help_text_test.cpp
)
