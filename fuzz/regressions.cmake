# Replays, in the ordinary test run, every input that once found a fault
# (fuzz/regressions/<target>/) and the seed corpora (fuzz/corpus/<target>/)
# through the fuzz targets' own checks. Needs no clang and no libFuzzer.
add_executable(fuzz_regressions
  ${CMAKE_CURRENT_LIST_DIR}/regressions_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_support.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/reference_conversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cp932_fuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversion_fuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translation_fuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/braille_file_fuzz.cpp)
target_include_directories(fuzz_regressions PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(fuzz_regressions PRIVATE morisora_core GTest::gtest GTest::gtest_main)
target_compile_definitions(fuzz_regressions PRIVATE
  MORISORA_FUZZ_DIR="${CMAKE_CURRENT_LIST_DIR}"
  MORISORA_DICTIONARY_DIR="$<TARGET_FILE_DIR:morisora-convert>/mecab-dic")
gtest_discover_tests(fuzz_regressions DISCOVERY_TIMEOUT 60)
