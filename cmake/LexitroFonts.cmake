# What the font cut (tools/web/fontcut.py) reads: the game's faces, its symbol font, the folders whose
# string literals it draws, and a python3 that has fontTools (Debian's python3-fonttools, which a
# python3 of another install on the PATH does not see).
set(LEXITRO_FONT_DIR /usr/share/fonts/truetype/dejavu)
# Symbol fonts, in the order the game tries them: Symbola's emoji, then Noto's geometric shapes (the
# daily grid's coloured squares, which Symbola lacks).
set(LEXITRO_SYMBOL_FONT /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf
  /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf)
set(LEXITRO_FONT_SOURCE_DIRS)
foreach(folder engine ads vocab adsvocab data words core services server ui items app)
  list(APPEND LEXITRO_FONT_SOURCE_DIRS ${CMAKE_SOURCE_DIR}/${folder})
endforeach()
if(NOT DEFINED LEXITRO_FONT_PYTHON)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  foreach(candidate ${Python3_EXECUTABLE} /usr/bin/python3)
    execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
      OUTPUT_QUIET ERROR_QUIET)
    if(no_fonttools EQUAL 0)
      set(LEXITRO_FONT_PYTHON ${candidate} CACHE FILEPATH "A python3 with fontTools, for the font cut")
      break()
    endif()
  endforeach()
endif()
