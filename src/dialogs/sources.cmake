list(APPEND KESTRANE_UI_SOURCES
  dialogs/additional_payments_editor.cpp
  dialogs/days_in_year_dialog.cpp
  dialogs/first_payment_date_dialog.cpp
  dialogs/file_chooser.cpp
  dialogs/data_file_commands.cpp
  dialogs/calculator_frame.cpp
  dialogs/print_header_dialog.cpp
  dialogs/export_csv.cpp
)
