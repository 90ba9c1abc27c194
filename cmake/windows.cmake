# What a cross build for Windows cannot find among the target's packages:
# the header-only JSON library and GoogleTest, which is built from the
# sources Debian ships (/usr/src/googletest) with the cross compiler.

# nlohmann/json.hpp sits in /usr/include beside the host's C library, which
# must stay out of a Windows build; a folder holding only a link to it is
# the include path instead.
find_path(KALVO_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(kalvo_json_dir ${CMAKE_BINARY_DIR}/nlohmann-include)
file(MAKE_DIRECTORY ${kalvo_json_dir})
file(CREATE_LINK ${KALVO_NLOHMANN_INCLUDE}/nlohmann ${kalvo_json_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${kalvo_json_dir})

set(KALVO_GOOGLETEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources to build with the cross compiler")
if(EXISTS ${KALVO_GOOGLETEST_SRC}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${KALVO_GOOGLETEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(t gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${t})
      add_library(GTest::${t} ALIAS ${t})
    endif()
  endforeach()
endif()
