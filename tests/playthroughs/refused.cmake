# Scripts the tool cannot play: each must end with status 2 and a message that says why, naming the
# bad line where there is one.
set(cas
  "level foretOuest\n10 down Right\n20 jump Space\n|:3: unknown event \"jump\""
  "level noSuchLevel\n10 down Right\n|level \"noSuchLevel\" cannot be entered")
set(n 0)
foreach(un IN LISTS cas)
  string(FIND "${un}" "|" barre)
  string(SUBSTRING "${un}" 0 ${barre} texte)
  math(EXPR debut "${barre} + 1")
  string(SUBSTRING "${un}" ${debut} -1 attendu)
  math(EXPR n "${n} + 1")
  set(script ${WORK}/refused${n}.play)
  file(WRITE ${script} "${texte}")
  execute_process(COMMAND ${PLAYTHROUGH} ${script} RESULT_VARIABLE statut ERROR_VARIABLE erreurs
    OUTPUT_QUIET)
  if(NOT statut EQUAL 2)
    message(FATAL_ERROR "case ${n}: expected status 2, got ${statut}\n${erreurs}")
  endif()
  string(FIND "${erreurs}" "${attendu}" trouve)
  if(trouve EQUAL -1)
    message(FATAL_ERROR "case ${n}: \"${attendu}\" not in:\n${erreurs}")
  endif()
endforeach()
