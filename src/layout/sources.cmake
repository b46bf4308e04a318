target_sources(morisora_core PRIVATE
  layout/braille_layout.cpp
)
