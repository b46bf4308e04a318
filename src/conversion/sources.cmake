target_sources(morisora_core PRIVATE
  conversion/cell_tables.cpp
  conversion/dot_table.cpp
  conversion/line_converter.cpp
  conversion/standard_notation.cpp
  conversion/notation_marks.cpp
  conversion/conversion_run.cpp
  conversion/scratch_file.cpp
)
