# The application on Qt 6 Widgets: the platform layer, the forms and the
# module procedures, and the executable around them.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)

add_library(morisora_gui STATIC
  platform/application.cpp
  platform/common_dialog.cpp
  platform/fonts.cpp
  platform/line_breaks.cpp
  platform/loaded_windows.cpp
  platform/mdi_frame.cpp
  platform/menus.cpp
  platform/message_box.cpp
  platform/printer_settings.cpp
  platform/qt_common_dialog.cpp
  platform/text_box.cpp
  platform/twips.cpp
  app/app_icon.cpp
  app/frmMain.cpp
  app/frmVar.cpp
  app/start_exit.cpp
  editor/document_commands.cpp
  editor/document_files.cpp
  editor/frmEdit.cpp
)
# Headers with Q_OBJECT are listed so that moc finds them.
target_sources(morisora_gui PRIVATE
  platform/loaded_windows.h
  platform/mdi_frame.h
  platform/qt_common_dialog.h
  platform/text_box.h
  app/frmMain.h
  app/frmVar.h
  editor/frmEdit.h
)
set_target_properties(morisora_gui PROPERTIES AUTOMOC ON)
target_link_libraries(morisora_gui PUBLIC morisora_core Qt6::Widgets Qt6::PrintSupport)

add_executable(morisora main.cpp)
target_link_libraries(morisora PRIVATE morisora_gui)
