# Helpers that keep each layer's CMakeLists short. Sources are listed by name:
# a file is part of the build because a list says so.

# Warnings for every target of the project, errors too where asked for (CI
# builds with -DTESSIVAR_WERROR=ON). Each target links this privately.
add_library(tessivar_build_options INTERFACE)
target_compile_options(tessivar_build_options INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${TESSIVAR_WERROR}>:-Werror>)

# tessivar_warnings(<target>): the project's warnings on a target made
# without the helpers below.
function(tessivar_warnings target)
  target_link_libraries(${target} PRIVATE tessivar_build_options)
endfunction()

# tessivar_layer(<target> [SOURCES <files...>] [DEPS <libs...>]): a layer's
# library; one without sources is its headers alone.
function(tessivar_layer target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    add_library(${target} STATIC ${A_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    tessivar_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
endfunction()

# tessivar_tests(<target> SOURCES <files...> DEPS <libs...> [ENV <VAR=value...>] [LABELS <labels...>]):
# one test program; each of its tests is a test of its own in CTest.
function(tessivar_tests target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;ENV;LABELS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gtest_main)
  tessivar_warnings(${target})
  set(props TIMEOUT 300)
  if(A_ENV)
    list(APPEND props ENVIRONMENT "${A_ENV}")
  endif()
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${props})
endfunction()
