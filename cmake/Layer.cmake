# vurble_layer(NAME DIR DEPS...) builds every .cpp under DIR into a static library NAME.
# A layer with no sources yet becomes an interface library, so dependents link either way.
set(VURBLE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)

function(vurble_layer NAME DIR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${DIR}/*.cpp")
  if(_srcs)
    add_library(${NAME} STATIC ${_srcs})
    target_include_directories(${NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_compile_options(${NAME} PRIVATE ${VURBLE_WARNINGS})
    target_link_libraries(${NAME} PUBLIC ${ARGN})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${NAME} INTERFACE ${ARGN})
  endif()
endfunction()

# vurble_tests(NAME DIR DEPS...) builds every .cpp under DIR into one GoogleTest binary,
# each test discovered by CTest and run in a process of its own (static state stays per test).
function(vurble_tests NAME DIR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${DIR}/*.cpp")
  if(_srcs)
    if(NOT NAME STREQUAL "test_platform" AND NOT NAME STREQUAL "test_assets")
      list(APPEND _srcs "${CMAKE_SOURCE_DIR}/tests/testkit/game/UseGameScenes.cpp")
    endif()
    add_executable(${NAME} ${_srcs})
    target_compile_options(${NAME} PRIVATE ${VURBLE_WARNINGS})
    target_link_libraries(${NAME} PRIVATE ${ARGN} vurble_testkit GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "VURBLE_ROOT=${CMAKE_SOURCE_DIR};SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
