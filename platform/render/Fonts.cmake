# The game's font files, copied into the build when it is configured, so a packaged game does
# not depend on system paths. Debian packages: fonts-noto-core, fonts-dejavu-core,
# fonts-thai-tlwg (Garuda), and fonts-noto-cjk / fonts-droid-fallback for CJK when installed.
set(VURBLE_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
file(MAKE_DIRECTORY "${VURBLE_FONT_DIR}")
set(_vurble_fonts
  "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf|required"
  "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf|required"
  "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf|required"
  "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf|required"
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|required"
  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf|required"
  "/usr/share/fonts/truetype/tlwg/Garuda.ttf|optional"
  "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf|optional"
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc|optional"
  "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf|optional")
# The web page loads no CJK font: none of the game's languages needs one, and they are large.
if(EMSCRIPTEN)
  list(FILTER _vurble_fonts EXCLUDE REGEX "CJK|Droid")
endif()
foreach(_entry ${_vurble_fonts})
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _src)
  list(GET _parts 1 _need)
  if(EXISTS "${_src}")
    file(COPY "${_src}" DESTINATION "${VURBLE_FONT_DIR}")
  elseif(_need STREQUAL "required")
    message(WARNING "font ${_src} is missing: install fonts-noto-core, fonts-dejavu-core")
  else()
    message(STATUS "optional font ${_src} not installed")
  endif()
endforeach()
if(EMSCRIPTEN)
  target_compile_definitions(vurble_render PRIVATE VURBLE_FONT_DIR="/game/fonts")
else()
  target_compile_definitions(vurble_render PRIVATE VURBLE_FONT_DIR="${VURBLE_FONT_DIR}")
endif()
