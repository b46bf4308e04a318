target_sources(core_tests PRIVATE cli/morisora_convert_test.cpp)
