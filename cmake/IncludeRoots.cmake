# The include roots that hold the layers; used by the main build and by the fuzz build of
# tests/fuzz, so it names the source root itself.
get_filename_component(MV_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# mv_own_headers(target folder): the layers hold because the build holds them. Headers are
# included by their path from the source root ("core/X.h"), but the source root is on no include
# path: each library puts only its own folder's headers there, linked into an include root of its
# own in the build tree, and hands that root on to the targets that link it. A library thus sees
# its own headers and those of the libraries it links; an include across any other line names a
# file the compiler cannot find.
function(mv_own_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  # Laid out afresh at every configure run, so a header that moved leaves nothing behind.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${MV_SOURCE_ROOT}/${folder}
    ${MV_SOURCE_ROOT}/${folder}/*.h)
  foreach(header ${headers})
    file(CREATE_LINK ${MV_SOURCE_ROOT}/${folder}/${header} ${root}/${folder}/${header}
      SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# mv_test_headers: the tests and benchmarks include their own helpers by path from the source root
# ("tests/support/X.h"); the program's headers reach them only through the libraries they link.
function(mv_add_test_headers)
  set(root ${CMAKE_BINARY_DIR}/include-roots/mv_test_headers)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder tests bench)
    file(CREATE_LINK ${MV_SOURCE_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  add_library(mv_test_headers INTERFACE)
  target_include_directories(mv_test_headers INTERFACE ${root})
endfunction()
