kestrane_test(dialogs_tests UI SOURCES
  dialogs/additional_payments_editor_test.cpp
  dialogs/days_in_year_dialog_test.cpp
  dialogs/first_payment_date_dialog_test.cpp
  dialogs/file_chooser_test.cpp
  dialogs/print_header_dialog_test.cpp
  dialogs/calculator_frame_test.cpp
)
