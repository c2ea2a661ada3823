# Makes one help document: groff (ms macros, German, UTF-8 input) turns SOURCE into the PDF
# OUTPUT. The PDF is written beside its place and renamed over it, so no cut file stays under
# the name the Help menu opens. Any groff warning fails the build: the text would look wrong.
# cmake -DGROFF=... -DSOURCE=... -DOUTPUT=... -P MakeHelpPdf.cmake
get_filename_component(folder "${SOURCE}" DIRECTORY)
set(partial "${OUTPUT}.part")
execute_process(
  COMMAND "${GROFF}" -k -ms -Tpdf -wall -I "${folder}" "${SOURCE}"
  WORKING_DIRECTORY "${folder}"
  OUTPUT_FILE "${partial}"
  ERROR_VARIABLE messages
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  file(REMOVE "${partial}")
  message(FATAL_ERROR "groff: ${SOURCE}: ${result}\n${messages}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
