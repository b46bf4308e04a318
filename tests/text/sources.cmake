target_sources(core_tests PRIVATE
  text/cp932_test.cpp
  text/text_file_test.cpp
  text/char_class_test.cpp
  text/string_search_test.cpp
  text/replace_test.cpp
)
