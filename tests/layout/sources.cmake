target_sources(core_tests PRIVATE layout/braille_layout_test.cpp)
