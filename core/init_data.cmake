# The init data files beside the program (Init/, made in generated/), written at build time by a small tool of
# ours from the program's own records, so they always match the stored form.
add_executable(make_init_data ${CMAKE_SOURCE_DIR}/tools/make_init_data.cpp)
target_link_libraries(make_init_data PRIVATE tq_model)
set_target_properties(make_init_data PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(TQ_INIT_DIR ${TQ_GENERATED_DIR}/Init)
set(TQ_INIT_FILES)
foreach(model TQ_406N TQ-406N)
  foreach(band 0 1)
    list(APPEND TQ_INIT_FILES ${TQ_INIT_DIR}/${model}_${band}.dat ${TQ_INIT_DIR}/${model}_${band}.fre)
  endforeach()
endforeach()

add_custom_command(OUTPUT ${TQ_INIT_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TQ_INIT_DIR}
  COMMAND make_init_data ${TQ_INIT_DIR}
  DEPENDS make_init_data
  COMMENT "Writing the init data files")
add_custom_target(init_data ALL DEPENDS ${TQ_INIT_FILES})
add_dependencies(program_data init_data)
