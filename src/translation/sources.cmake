# The automatic translation stage: plain C++ on MeCab, no Qt.
find_path(MECAB_INCLUDE_DIR mecab.h REQUIRED)
find_library(MECAB_LIBRARY mecab REQUIRED)

target_sources(morisora_core PRIVATE
  translation/dictionary_folder.cpp
  translation/input_text.cpp
  translation/iteration_marks.cpp
  translation/kana.cpp
  translation/latin_quotes.cpp
  translation/mecab_analyser.cpp
  translation/numbers.cpp
  translation/spelling.cpp
  translation/translator.cpp
)
target_include_directories(morisora_core PUBLIC ${MECAB_INCLUDE_DIR})
target_link_libraries(morisora_core PUBLIC ${MECAB_LIBRARY})

include(translation/dic/dictionary.cmake)
