# GUI tests: the platform layer, the forms and the module procedures, run
# headless on the offscreen platform with scripted message boxes and dialogs.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(gui_tests
  support/gui_test_main.cpp
  platform/common_dialog_test.cpp
  platform/mdi_frame_test.cpp
  platform/screen_test.cpp
  platform/text_box_test.cpp
  app/exit_test.cpp
  app/single_document_test.cpp
  app/startup_test.cpp
  editor/document_files_test.cpp
  editor/editor_window_test.cpp
)
target_include_directories(gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gui_tests PRIVATE morisora_gui Qt6::Test GTest::gtest)
gtest_discover_tests(gui_tests
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
