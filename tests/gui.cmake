# GUI tests: the platform layer, the forms and the module procedures, run
# headless on the offscreen platform with scripted message boxes and dialogs.
find_package(Qt6 REQUIRED COMPONENTS Test)

# MORISORA_GUI_TEST_SOURCES: found in CMakeLists.txt with the core tests.
add_executable(gui_tests support/gui_test_main.cpp ${MORISORA_GUI_TEST_SOURCES})
target_include_directories(gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gui_tests PRIVATE morisora_gui Qt6::Test GTest::gtest)
add_dependencies(gui_tests cell_images)
gtest_discover_tests(gui_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
