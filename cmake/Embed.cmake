# Embedded resources made at build time.
#
# A generator calls zorvek_embed(NAME QRC OUTPUT_DIR DEPENDS ...) after describing how the .qrc is
# produced; the resource is compiled by rcc and linked into zorvek_core, and
# zorvekInitEmbeddedResources() (generated below) registers every one of them.

set_property(GLOBAL PROPERTY ZORVEK_EMBED_NAMES "")
set_property(GLOBAL PROPERTY ZORVEK_EMBED_SOURCES "")
set_property(GLOBAL PROPERTY ZORVEK_EMBED_TARGETS "")

# zorvek_embed(NAME name QRC path-to-generated.qrc TARGET target-that-makes-it)
function(zorvek_embed)
  cmake_parse_arguments(E "" "NAME;QRC;TARGET" "" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/embedded/qrc_${E_NAME}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/embedded
    COMMAND Qt6::rcc -name ${E_NAME} -o ${out} ${E_QRC}
    DEPENDS ${E_QRC} ${E_TARGET}
    COMMENT "Embedding ${E_NAME}")
  set_property(GLOBAL APPEND PROPERTY ZORVEK_EMBED_NAMES ${E_NAME})
  set_property(GLOBAL APPEND PROPERTY ZORVEK_EMBED_SOURCES ${out})
  if(E_TARGET)
    set_property(GLOBAL APPEND PROPERTY ZORVEK_EMBED_TARGETS ${E_TARGET})
  endif()
endfunction()

function(zorvek_embedded_sources var)
  get_property(names GLOBAL PROPERTY ZORVEK_EMBED_NAMES)
  get_property(sources GLOBAL PROPERTY ZORVEK_EMBED_SOURCES)
  set(decls "")
  set(calls "")
  foreach(n ${names})
    string(APPEND decls "int qInitResources_${n}();\n")
    string(APPEND calls "    qInitResources_${n}();\n")
  endforeach()
  set(init ${CMAKE_BINARY_DIR}/embedded/init_embedded.cpp)
  file(WRITE ${init}.in
    "// Generated: registers the resources embedded at build time.\n${decls}\nvoid zorvekInitEmbeddedResources() {\n${calls}}\n")
  configure_file(${init}.in ${init} COPYONLY)
  set_source_files_properties(${sources} PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON)
  set_source_files_properties(${init} PROPERTIES SKIP_AUTOMOC ON)
  set(${var} ${sources} ${init} PARENT_SCOPE)
endfunction()

function(zorvek_embedded_dependencies target)
  get_property(targets GLOBAL PROPERTY ZORVEK_EMBED_TARGETS)
  if(targets)
    add_dependencies(${target} ${targets})
  endif()
endfunction()
