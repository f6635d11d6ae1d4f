kestrane_test(dialogs_tests UI SOURCES
  dialogs/mort_pre_pay_test.cpp
  dialogs/mort_irf_table_test.cpp
  dialogs/mort_date_input_test.cpp
  dialogs/file_info_test.cpp
  dialogs/printer_header_input_test.cpp
)
