# Run as a build step (cmake -DROOT=<source root> -DSTAMP=<file> -P CheckIncludeRule.cmake):
# the include roots keep each library to its own headers and those of what it links, but two
# spellings get past them, so they are refused here.
#  - An include with a ".." step (or an absolute path) is found beside the including file or
#    beside an include root, across any line between the layers; quoted or in angle brackets.
#  - Qt's module form (<QtWidgets/QWidget>, or quoted: "QtWidgets/QWidget", which falls back to the
#    same search) resolves through the Qt include folder that every Qt library shares, so a library
#    that links QtCore only could still reach the widgets. The GUI modules belong to the folders
#    that hold widgets: shell/, features/ui/, updater/ (and the tests and benchmarks of those).
if(NOT ROOT OR NOT STAMP)
  message(FATAL_ERROR "CheckIncludeRule.cmake needs ROOT and STAMP")
endif()

set(gui_modules "QtGui|QtWidgets|QtSvg|QtSvgWidgets|QtWebEngineCore|QtWebEngineWidgets|QtWebChannel")
set(widget_folders "shell/|features/ui/|updater/|tests/|bench/")

set(faults "")
foreach(folder codecs core platform engine features shell updater tests bench)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      # Both spellings: <../mv_shell/shell/X.h> climbs out of an include root just as "../X.h"
      # climbs out of the including file's folder.
      set(target "")
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
        set(target "${CMAKE_MATCH_1}")
      endif()
      if(target MATCHES "(^|/)\\.\\.(/|$)" OR target MATCHES "^/")
        string(APPEND faults "  ${file}: ${line}\n    (Pfad mit \"..\" oder absolut; Kopfdateien werden vom Quellbaum aus benannt)\n")
      elseif(target MATCHES "^(${gui_modules})/")
        set(module "${CMAKE_MATCH_1}")
        if(NOT file MATCHES "^(${widget_folders})")
          string(APPEND faults "  ${file}: ${line}\n    (${module} nur in shell/, features/ui/ und updater/)\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Verbotene Includes:\n${faults}")
endif()
file(TOUCH ${STAMP})
