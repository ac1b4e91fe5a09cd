# Embedded resources made at build time.
#
# A generator calls zorvek_embed(NAME name QRC file TARGET target) after describing how its .qrc is
# produced; the resource is compiled by rcc and linked into zorvek_core, and
# zorvekInitEmbeddedResources() (generated below) registers every one of them.

set_property(GLOBAL PROPERTY ZORVEK_EMBED_NAMES "")
set_property(GLOBAL PROPERTY ZORVEK_EMBED_TARGETS "")

# zorvek_embed(NAME name QRC path-to-generated.qrc TARGET target-that-makes-it)
# The rcc rule itself is made by zorvek_embedded_sources(), in the directory of the library that
# compiles its output (a custom command's output is only known in its own directory).
function(zorvek_embed)
  cmake_parse_arguments(E "" "NAME;QRC;TARGET" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZORVEK_EMBED_NAMES ${E_NAME})
  set_property(GLOBAL PROPERTY ZORVEK_EMBED_QRC_${E_NAME} ${E_QRC})
  set_property(GLOBAL PROPERTY ZORVEK_EMBED_TARGET_${E_NAME} "${E_TARGET}")
  if(E_TARGET)
    set_property(GLOBAL APPEND PROPERTY ZORVEK_EMBED_TARGETS ${E_TARGET})
  endif()
endfunction()

function(zorvek_embedded_sources var)
  get_property(names GLOBAL PROPERTY ZORVEK_EMBED_NAMES)
  set(sources "")
  set(decls "")
  set(calls "")
  foreach(n ${names})
    get_property(qrc GLOBAL PROPERTY ZORVEK_EMBED_QRC_${n})
    get_property(maker GLOBAL PROPERTY ZORVEK_EMBED_TARGET_${n})
    set(out ${CMAKE_BINARY_DIR}/embedded/qrc_${n}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/embedded
      COMMAND Qt6::rcc -name ${n} -o ${out} ${qrc}
      DEPENDS ${qrc} ${maker}
      COMMENT "Embedding ${n}")
    list(APPEND sources ${out})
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
