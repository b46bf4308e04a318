target_sources(core_tests PRIVATE
  layout/braille_layout_test.cpp
  layout/braille_printout_test.cpp
  layout/text_printout_test.cpp
)
