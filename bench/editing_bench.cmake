# The editor's Replace All through its dialog into the text box, on Qt's
# offscreen platform.
if(TARGET morisora_gui)
  add_executable(morisora-editing-bench ${CMAKE_CURRENT_LIST_DIR}/editing_bench.cpp)
  target_link_libraries(morisora-editing-bench PRIVATE morisora_gui benchmark::benchmark)
endif()

# The editor on large documents: opening 50 MB, typing in a 5 MB line.
if(TARGET morisora_gui)
  add_executable(morisora-editor-files-bench ${CMAKE_CURRENT_LIST_DIR}/editor_files_bench.cpp)
  target_link_libraries(morisora-editor-files-bench PRIVATE morisora_gui benchmark::benchmark)
endif()
