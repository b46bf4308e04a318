target_sources(core_tests PRIVATE text/cp932_test.cpp text/text_file_test.cpp)
