target_sources(morisora_core PRIVATE
  layout/braille_layout.cpp
  layout/braille_printout.cpp
  layout/half_even.cpp
  layout/printer_surface.cpp
  layout/text_printout.cpp
)
