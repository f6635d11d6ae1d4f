list(APPEND KESTRANE_UI_SOURCES
  dialogs/mort_pre_pay.cpp
  dialogs/mort_irf_table.cpp
  dialogs/mort_date_input.cpp
  dialogs/file_info.cpp
  dialogs/data_file_commands.cpp
  dialogs/printer_header_input.cpp
  dialogs/export_csv.cpp
)
