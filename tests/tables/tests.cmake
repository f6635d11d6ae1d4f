kestrane_test(tables_engine_tests SOURCES
  tables/frequencies_test.cpp
  tables/schedule_engine_test.cpp
  tables/schedule_engine_views_test.cpp
)
