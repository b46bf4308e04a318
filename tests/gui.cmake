# GUI tests: the platform layer, the forms and the module procedures, run
# headless on the offscreen platform with scripted message boxes and dialogs.
find_package(Qt6 REQUIRED COMPONENTS Test)

set(MORISORA_GUI_TEST_SOURCES)
foreach(folder IN ITEMS platform app editor braille printing)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  list(APPEND MORISORA_GUI_TEST_SOURCES ${sources})
endforeach()

add_executable(gui_tests support/gui_test_main.cpp ${MORISORA_GUI_TEST_SOURCES})
target_include_directories(gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gui_tests PRIVATE morisora_gui Qt6::Test GTest::gtest)
add_dependencies(gui_tests cell_images)
gtest_discover_tests(gui_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
