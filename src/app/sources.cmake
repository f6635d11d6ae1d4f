# The shell on top: start-up (the one place that knows every screen), the main window, the
# menu, Personalize and the help window. main.cpp is the kestrane executable itself.
list(APPEND KESTRANE_UI_SOURCES
  app/app_start.cpp
  app/main_window.cpp
  app/main_menu.cpp
  app/personalize_screen.cpp
  app/help_window.cpp
  app/help_key.cpp
  app/instance_channel.cpp
  app/desktop_open.cpp
  app/plan_this_loan.cpp
  app/app.qrc
)
