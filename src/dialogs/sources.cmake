list(APPEND KESTRANE_CORE_SOURCES
  dialogs/prepay_editor.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  dialogs/twips.cpp
  dialogs/ms_grid.cpp
  dialogs/fixed_dialog.cpp
  dialogs/mort_pre_pay.cpp
)
