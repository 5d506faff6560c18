# GoogleTest is built from the sources that Debian's googletest package
# ships, with the cross compiler, as a static library of the test programs.
set(ZUQ_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZUQ_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/third-party/googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

# Every test case runs under Wine, on the Wine prefix and display that CTest
# hands its runner slot (see scripts/test).
set(ZUQ_TEST_TIMEOUT 120 CACHE STRING "Seconds one test case may take")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/lib/wine-exec)

# zuq_add_test_program(NAME <target> SOURCES ... LINK ... [HIGH_DPI <regex>])
# One program per subsystem (linking is the slow part); each TEST is
# registered as a CTest case of its own. The cases whose names match the
# HIGH_DPI regex run on a screen of 144 DPI instead (label dpi144): the
# runner's second Wine prefix, which scripts/test prepares with that DPI.
function(zuq_add_test_program)
    cmake_parse_arguments(T "" "NAME;HIGH_DPI" "SOURCES;LINK" ${ARGN})
    zuq_add_program(NAME ${T_NAME} SOURCES ${T_SOURCES} ${CMAKE_SOURCE_DIR}/Tests/Support/TestHost.rc LINK ZuqTestSupport ${T_LINK}
        PCH ${CMAKE_SOURCE_DIR}/Tests/Support/Precompiled.h)
    gtest_add_tests(TARGET ${T_NAME} SOURCES ${T_SOURCES} TEST_LIST cases)
    set_tests_properties(${cases} PROPERTIES
        TIMEOUT ${ZUQ_TEST_TIMEOUT}
        RESOURCE_GROUPS "runner:1"
        # A case that GTEST_SKIP()s shows as skipped, not passed.
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
        ENVIRONMENT "ZUQ_WINE_ROOT=${CMAKE_BINARY_DIR}/wine")
    if(T_HIGH_DPI)
        set(high ${cases})
        list(FILTER high INCLUDE REGEX "${T_HIGH_DPI}")
        if(high)
            set_tests_properties(${high} PROPERTIES
                LABELS dpi144
                ENVIRONMENT "ZUQ_WINE_ROOT=${CMAKE_BINARY_DIR}/wine;ZUQ_TEST_DPI=144")
        endif()
    endif()
endfunction()
