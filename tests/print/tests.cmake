kestrane_test(print_core_tests SOURCES
  print/text_device_test.cpp
)
kestrane_test(print_device_tests UI SOURCES
  print/printer_device_test.cpp
)
