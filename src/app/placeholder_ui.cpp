namespace kestrane_placeholder {}
