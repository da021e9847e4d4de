# The two help files beside the program, compiled at build time (into generated/) from the
# HTML sources in data/help/: TQ_406NE.chm (English) and TQ_406NC.chm (Chinese). The help
# window reads them with CHMlib.
find_program(TQ_CHMCMD chmcmd REQUIRED)
find_library(TQ_CHMLIB chm REQUIRED)
find_path(TQ_CHMLIB_INCLUDE chm_lib.h REQUIRED)
target_link_libraries(tq_ui PUBLIC ${TQ_CHMLIB})
target_include_directories(tq_ui PUBLIC ${TQ_CHMLIB_INCLUDE})

set(tq_help_outputs)
foreach(lang_pair "english;TQ_406NE" "chinese;TQ_406NC")
  list(GET lang_pair 0 lang)
  list(GET lang_pair 1 chm)
  set(src_dir ${CMAKE_SOURCE_DIR}/data/help/${lang})
  set(stage_dir ${CMAKE_BINARY_DIR}/help_stage/${lang})
  file(GLOB help_sources CONFIGURE_DEPENDS ${src_dir}/*)
  add_custom_command(
    OUTPUT ${TQ_GENERATED_DIR}/${chm}.chm
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${src_dir} ${stage_dir}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage_dir} ${TQ_CHMCMD} --no-html-scan ${chm}.hhp
    COMMAND ${CMAKE_COMMAND} -E copy ${stage_dir}/${chm}.chm ${TQ_GENERATED_DIR}/${chm}.chm
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${help_sources}
    COMMENT "Compiling help file ${chm}.chm"
    VERBATIM)
  list(APPEND tq_help_outputs ${TQ_GENERATED_DIR}/${chm}.chm)
endforeach()
add_custom_target(tq_help_files ALL DEPENDS ${tq_help_outputs})
add_dependencies(program_data tq_help_files)
