target_sources(morisora_core PRIVATE
  braillefile/braille_files.cpp
  braillefile/pef_reader.cpp
  braillefile/back_translation.cpp
)
# The PEF reader's XML parser.
find_package(LibXml2 REQUIRED)
target_link_libraries(morisora_core PUBLIC LibXml2::LibXml2)
