# The braille window's benchmarks: a conversion at the document's limit up to
# its first page, and a scroll step. Run on the offscreen platform.
add_executable(morisora-gui-bench ${CMAKE_CURRENT_LIST_DIR}/gui_bench.cpp)
target_link_libraries(morisora-gui-bench PRIVATE morisora_gui benchmark::benchmark)
# The cell pictures are the ones drawn beside the application.
target_compile_definitions(morisora-gui-bench PRIVATE
  MORISORA_APP_FOLDER="$<TARGET_FILE_DIR:morisora>")
add_dependencies(morisora-gui-bench cell_images)
