list(APPEND KESTRANE_CORE_SOURCES
  compare/comparison_engine.cpp
  compare/comparison_data.cpp
  compare/comparison_file.cpp
  compare/comparison_help_text.cpp
  compare/comparison_printout.cpp
)
list(APPEND KESTRANE_UI_SOURCES
  compare/comparison_screen.cpp
  compare/comparison_screen_files.cpp
)
