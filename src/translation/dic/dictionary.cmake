include(GNUInstallDirs)
# The analyser's dictionary folder, mecab-dic/ beside the executables: links
# to the system dictionary of open-jtalk-mecab-naist-jdic, our dicrc, and our
# user dictionary compiled from the CSV files in user/.
set(MORISORA_SYSTEM_DIC /var/lib/mecab/dic/open-jtalk/naist-jdic CACHE PATH
    "The folder of the system dictionary (open-jtalk-mecab-naist-jdic)")
find_program(MECAB_DICT_INDEX mecab-dict-index PATHS /usr/lib/mecab /usr/libexec/mecab REQUIRED)

set(MORISORA_DIC_DIR ${CMAKE_CURRENT_BINARY_DIR}/mecab-dic)
set(morisora_dic_source ${CMAKE_CURRENT_SOURCE_DIR}/translation/dic)
file(GLOB morisora_user_csv CONFIGURE_DEPENDS ${morisora_dic_source}/user/*.csv)
list(SORT morisora_user_csv)
set(morisora_system_files char.bin matrix.bin sys.dic unk.dic left-id.def right-id.def
                          pos-id.def rewrite.def)

set(morisora_dic_outputs ${MORISORA_DIC_DIR}/dicrc ${MORISORA_DIC_DIR}/user.dic)
set(morisora_link_commands)
foreach(f ${morisora_system_files})
  list(APPEND morisora_link_commands
       COMMAND ${CMAKE_COMMAND} -E create_symlink ${MORISORA_SYSTEM_DIC}/${f} ${MORISORA_DIC_DIR}/${f})
  list(APPEND morisora_dic_outputs ${MORISORA_DIC_DIR}/${f})
endforeach()

# Every topic's CSV goes into the one user dictionary.
add_custom_command(
  OUTPUT ${morisora_dic_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MORISORA_DIC_DIR}
  ${morisora_link_commands}
  COMMAND ${CMAKE_COMMAND} -E copy ${morisora_dic_source}/dicrc ${MORISORA_DIC_DIR}/dicrc
  COMMAND ${CMAKE_COMMAND} -E cat ${morisora_user_csv} > ${CMAKE_CURRENT_BINARY_DIR}/user-dic.csv
  COMMAND ${MECAB_DICT_INDEX} -d ${MORISORA_DIC_DIR} -u ${MORISORA_DIC_DIR}/user.dic -f utf-8 -t utf-8
          ${CMAKE_CURRENT_BINARY_DIR}/user-dic.csv > ${CMAKE_CURRENT_BINARY_DIR}/user-dic.log
  DEPENDS ${morisora_user_csv} ${morisora_dic_source}/dicrc
  COMMENT "Building the analyser's dictionary folder mecab-dic/")
add_custom_target(morisora_dictionary ALL DEPENDS ${morisora_dic_outputs})
add_dependencies(morisora_core morisora_dictionary)

# Installed beside the data of the package; the links stay links.
install(DIRECTORY ${MORISORA_DIC_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/morisora)
