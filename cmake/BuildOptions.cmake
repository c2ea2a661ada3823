# One INTERFACE target carries the language level and warnings of every target of the project.
add_library(mv_build_options INTERFACE)
target_compile_features(mv_build_options INTERFACE cxx_std_20)
target_compile_options(mv_build_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wcast-qual -Wformat=2
  -Wimplicit-fallthrough)
target_compile_definitions(mv_build_options INTERFACE
  QT_NO_FOREACH)
if(MV_WERROR)
  target_compile_options(mv_build_options INTERFACE -Werror)
endif()
if(MV_SANITIZE_THREAD)
  target_compile_options(mv_build_options INTERFACE -fsanitize=thread -g -O1)
  target_link_options(mv_build_options INTERFACE -fsanitize=thread)
endif()
if(MV_SANITIZE_ADDRESS)
  # Undefined behaviour stops the program like a memory error does, so no report goes unseen.
  set(mv_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(mv_build_options INTERFACE ${mv_sanitizers} -fno-omit-frame-pointer -g
    -O1)
  target_link_options(mv_build_options INTERFACE ${mv_sanitizers})
endif()

# mv_add_library(name DIR [LIBS ...]): one static library from every source of one folder; its
# headers go to an include root of its own (cmake/IncludeRoots.cmake).
function(mv_add_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$|\\.h$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC mv_build_options ${ARG_LIBS})
  else()
    # A folder whose work has not begun yet still gives a target to link against.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE mv_build_options ${ARG_LIBS})
  endif()
  if(TARGET mv_include_rule)
    add_dependencies(${name} mv_include_rule)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  mv_own_headers(${name} ${folder})
endfunction()
