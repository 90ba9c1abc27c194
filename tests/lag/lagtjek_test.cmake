# The layer check must find each kind of upward edge in a small tree of its
# own (tests/lag/opad) and only those: it is run there and its report is
# compared line by line with the edges the tree holds.
execute_process(COMMAND ${CMAKE_COMMAND} -DROD=${CMAKE_CURRENT_LIST_DIR}/opad -P ${CMAKE_CURRENT_LIST_DIR}/lagtjek.cmake
  RESULT_VARIABLE udfald OUTPUT_VARIABLE ud ERROR_VARIABLE ud)
if(udfald EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with upward includes:\n${ud}")
endif()
string(REGEX MATCHALL "[a-z]+/[a-z]+\\.(h|cpp): #include \"[^\"]+\" \\([a-z]+ -> [.a-z]+\\)" fundne "${ud}")
set(ventede
  "app/veboapp.cpp: #include \"cli/kommandoer.h\" (app -> cli)"
  "cli/main.cpp: #include \"ui/visning.h\" (cli -> ui)"
  "core/dato.h: #include \"model/beregning.h\" (core -> model)"
  "report/rapport.cpp: #include \"res/strenge.h\" (report -> res)"
  "report/rapport.cpp: #include \"../app/veboapp.h\" (report -> ..)"
  "views/annview.cpp: #include \"app/veboapp.h\" (views -> app)")
if(NOT fundne STREQUAL ventede)
  string(REPLACE ";" "\n  " fundne_linjer "${fundne}")
  string(REPLACE ";" "\n  " ventede_linjer "${ventede}")
  message(FATAL_ERROR "The check reported\n  ${fundne_linjer}\nwhere the tree holds\n  ${ventede_linjer}\nFull output:\n${ud}")
endif()
