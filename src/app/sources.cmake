list(APPEND KESTRANE_CORE_SOURCES
  app/money.cpp
  app/format_mask.cpp
  app/dates.cpp
  app/data_items.cpp
  app/settings.cpp
  app/messages.cpp
  app/program_directory.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  app/look.cpp
  app/ms_grid.cpp
  app/screen_parts.cpp
  app/quick_help_panel.cpp
  app/window_placement.cpp
  app/message_box.cpp
  app/entry_field.cpp
  app/main_window.cpp
  app/fixed_dialog.cpp
  app/menu_main.cpp
  app/personalize_screen.cpp
  app/help_window.cpp
)
