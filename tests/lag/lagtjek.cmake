# The layer check: every #include under ROD (a src folder) may point to its
# own layer or one below it, never up. The stack, lowest first:
#   core -> model -> doc -> report -> eksport -> tegn -> ui -> views -> app
# cli stands beside app: it may use core..tegn, and nothing includes it.
# res (dialog templates, menus, strings) is data for the widget layers:
# ui, views and app may include it, the engine and the command line not.
# Run: cmake -DROD=<src folder> -P lagtjek.cmake ; fails with one line per
# upward edge, naming the file, the line and the header it includes.
if(NOT ROD)
  message(FATAL_ERROR "lagtjek.cmake: give -DROD=<the src folder>")
endif()

set(lag_orden core model doc report eksport tegn ui views app)

# The rank of a layer in the stack; cli ranks as app for what it may
# include (anything below ui) and is checked apart below.
function(rang lag ud)
  if(lag STREQUAL "cli")
    set(${ud} 5 PARENT_SCOPE)
    return()
  endif()
  list(FIND lag_orden "${lag}" r)
  set(${ud} ${r} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE filer RELATIVE ${ROD} ${ROD}/*.h ${ROD}/*.cpp)
list(SORT filer)
set(fejl "")
foreach(fil IN LISTS filer)
  string(REGEX MATCH "^[^/]+" fra "${fil}")
  rang("${fra}" fra_rang)
  if(fra_rang EQUAL -1)
    continue()     # a folder outside the stack (none today)
  endif()
  file(STRINGS ${ROD}/${fil} linjer REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(linje IN LISTS linjer)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" maal "${linje}")
    if(NOT maal MATCHES "/")
      continue()   # beside the including file: its own layer
    endif()
    string(REGEX MATCH "^[^/]+" til "${maal}")
    set(opad FALSE)
    if(til STREQUAL "res")
      if(fra_rang LESS 6 OR fra STREQUAL "cli")
        set(opad TRUE)
      endif()
    elseif(til STREQUAL "cli")
      if(NOT fra STREQUAL "cli")
        set(opad TRUE)
      endif()
    else()
      rang("${til}" til_rang)
      if(til_rang EQUAL -1)
        set(opad TRUE)  # a path outside the stack, such as ../
      elseif(NOT fra STREQUAL til AND til_rang GREATER fra_rang)
        set(opad TRUE)
      endif()
    endif()
    if(opad)
      string(APPEND fejl "  ${fil}: #include \"${maal}\" (${fra} -> ${til})\n")
    endif()
  endforeach()
endforeach()

if(fejl)
  message(FATAL_ERROR "Includes that point up the layer stack:\n${fejl}")
endif()
list(LENGTH filer antal)
message(STATUS "The include graph of ${antal} files is a clean stack")
