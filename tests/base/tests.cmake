kestrane_test(base_tests SOURCES
  base/money_test.cpp
  base/format_mask_test.cpp
  base/dates_test.cpp
  base/data_items_test.cpp
  base/whole_file_test.cpp
  base/data_table_test.cpp
  base/settings_test.cpp
  base/program_directory_test.cpp
  base/prepay_editor_model_test.cpp
)
