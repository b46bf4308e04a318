# The application on Qt 6 Widgets: the platform layer, the forms and the
# module procedures, and the executable around them. Each folder's sources
# are taken as they stand, so subsystems add files without touching this.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

set(MORISORA_GUI_FOLDERS platform app editor braille printing)
set(MORISORA_GUI_SOURCES)
foreach(folder IN LISTS MORISORA_GUI_FOLDERS)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  list(APPEND MORISORA_GUI_SOURCES ${sources})
endforeach()

add_library(morisora_gui STATIC ${MORISORA_GUI_SOURCES})
set_target_properties(morisora_gui PROPERTIES AUTOMOC ON)
target_link_libraries(morisora_gui PUBLIC morisora_core morisora_cell_images Qt6::Widgets
                                          Qt6::PrintSupport)
target_link_libraries(morisora_gui PUBLIC morisora_emboss)

add_executable(morisora main.cpp)
target_link_libraries(morisora PRIVATE morisora_gui)
# The cell pictures are drawn beside the executable.
add_dependencies(morisora cell_images)

# The pictures go to its data folder (tools/cell_images.cmake).
install(TARGETS morisora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
