# The text device and the page frame are Qt Core only; the device that draws them on a
# QPrinter needs Qt Gui and PrintSupport (no widgets), for the screens and kestrane-cli.
list(APPEND KESTRANE_CORE_SOURCES
  print/text_device.cpp
  print/page_frame.cpp
)
list(APPEND KESTRANE_PRINT_SOURCES
  print/printer_device.cpp
)
