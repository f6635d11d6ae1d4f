list(APPEND KESTRANE_CORE_SOURCES
  dialogs/prepay_editor.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  dialogs/fixed_dialog.cpp
  dialogs/mort_pre_pay.cpp
  dialogs/mort_irf_table.cpp
  dialogs/mort_date_input.cpp
)
