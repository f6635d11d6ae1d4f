# Qt Core only: number types and masks, dates, the item encoding of the data files, settings,
# messages, the program's directory and the additional payments editor's rules.
list(APPEND KESTRANE_CORE_SOURCES
  base/money.cpp
  base/format_mask.cpp
  base/dates.cpp
  base/data_items.cpp
  base/whole_file.cpp
  base/data_table.cpp
  base/settings.cpp
  base/messages.cpp
  base/program_directory.cpp
  base/prepay_editor_model.cpp
)
