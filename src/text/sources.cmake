target_sources(morisora_core PRIVATE
  text/cp932.cpp
  text/text_file.cpp
  text/folders.cpp
  text/utf8.cpp
  text/char_class.cpp
  text/string_search.cpp
  text/replace.cpp
)
