# GUI tests: the platform layer, the forms and the module procedures, run
# headless on the offscreen platform with scripted message boxes and dialogs.
find_package(Qt6 REQUIRED COMPONENTS Test)

# MORISORA_GUI_TEST_SOURCES: found in CMakeLists.txt with the core tests.
add_executable(gui_tests support/gui_test_main.cpp ${MORISORA_GUI_TEST_SOURCES})
target_include_directories(gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gui_tests PRIVATE morisora_gui Qt6::Test GTest::gtest)
target_compile_definitions(gui_tests PRIVATE
  MORISORA_DICTIONARY_DIR="$<TARGET_FILE_DIR:morisora-convert>/mecab-dic")
add_dependencies(gui_tests cell_images)
gtest_discover_tests(gui_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Window activation as a window system does it: the offscreen platform
# activates every window it shows, which would hide a window left inactive.
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME gui_tests.WindowActivationOnX11
  COMMAND ${XVFB_RUN} -a $<TARGET_FILE:gui_tests> --gtest_filter=WindowActivation*)
# The tests that start an X server of their own take turns: two servers
# starting at once can pick the same display number.
set_tests_properties(gui_tests.WindowActivationOnX11 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb"
                     RESOURCE_LOCK x_server)
