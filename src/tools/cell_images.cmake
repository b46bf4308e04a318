# The cell image sets, drawn at build time from the dot table beside the
# application: tenV/ and tenP/ at the braille window's standard size, and
# tenV2..4/, tenP2..4/ for its zoom. They are installed in its data folder
# (../share/morisora from the executable, where the program looks next).
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(morisora_cell_images STATIC tools/cell_images.cpp)
target_link_libraries(morisora_cell_images PUBLIC morisora_core Qt6::Gui)

add_executable(make-cell-images tools/make_cell_images.cpp)
target_link_libraries(make-cell-images PRIVATE morisora_cell_images)

set(MORISORA_CELL_IMAGE_SETS)
foreach(view IN ITEMS V P)
  list(APPEND MORISORA_CELL_IMAGE_SETS ${CMAKE_CURRENT_BINARY_DIR}/ten${view})
  foreach(scale IN ITEMS 2 3 4)
    list(APPEND MORISORA_CELL_IMAGE_SETS ${CMAKE_CURRENT_BINARY_DIR}/ten${view}${scale})
  endforeach()
endforeach()

set(MORISORA_CELL_IMAGES_STAMP ${CMAKE_CURRENT_BINARY_DIR}/tenV/.stamp)
add_custom_command(
  OUTPUT ${MORISORA_CELL_IMAGES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MORISORA_CELL_IMAGE_SETS}
  COMMAND make-cell-images ${CMAKE_CURRENT_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MORISORA_CELL_IMAGES_STAMP}
  DEPENDS make-cell-images
  COMMENT "Drawing the cell image sets")
add_custom_target(cell_images ALL DEPENDS ${MORISORA_CELL_IMAGES_STAMP})

include(GNUInstallDirs)
install(DIRECTORY ${MORISORA_CELL_IMAGE_SETS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/morisora PATTERN ".stamp" EXCLUDE)
