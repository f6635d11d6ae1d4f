list(APPEND KESTRANE_CORE_SOURCES
  dialogs/prepay_editor.cpp
  dialogs/print_frame.cpp
  dialogs/text_device.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  dialogs/mort_pre_pay.cpp
  dialogs/mort_irf_table.cpp
  dialogs/mort_date_input.cpp
  dialogs/file_info.cpp
  dialogs/printer_header_input.cpp
)
# The printer device: Qt Gui and PrintSupport, for the screens and for kestrane-cli.
list(APPEND KESTRANE_PRINT_SOURCES
  dialogs/printer_device.cpp
)
