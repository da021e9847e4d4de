# The English language file built into the program (core/built_in_english.h): a source made from
# data/language/english.ini, made again whenever that file changes.
set(TQ_ENGLISH_INI_FILE ${CMAKE_SOURCE_DIR}/data/language/english.ini)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TQ_ENGLISH_INI_FILE})
file(READ ${TQ_ENGLISH_INI_FILE} TQ_ENGLISH_INI)
if(TQ_ENGLISH_INI MATCHES "\\)english_ini\"")
  message(FATAL_ERROR "english.ini holds the end mark of the text that builds it into the program")
endif()
configure_file(${CMAKE_SOURCE_DIR}/core/built_in_english.cpp.in
               ${CMAKE_BINARY_DIR}/generated_sources/core/built_in_english.cpp @ONLY)
target_sources(tq_model PRIVATE ${CMAKE_BINARY_DIR}/generated_sources/core/built_in_english.cpp)
