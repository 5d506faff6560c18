# Compiler settings shared by every target, and the helpers that declare the
# project's libraries and programs.

set(ZUQ_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/Source)

add_library(zuq_options INTERFACE)
target_compile_definitions(zuq_options INTERFACE
    UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN STRICT
    _WIN32_WINNT=0x0A00 WINVER=0x0A00 NTDDI_VERSION=0x0A000000
    $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
target_compile_options(zuq_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-cast-function-type -Wno-missing-field-initializers
    # GCC 12 reports false overlaps in inlined std::string concatenation when
    # optimising (its bug 105329).
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>
    $<$<BOOL:${ZUQ_UBSAN}>:-fsanitize=undefined -fsanitize-undefined-trap-on-error>)
target_link_options(zuq_options INTERFACE
    -Wl,--no-undefined -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)

# nlohmann/json (Debian's nlohmann-json3-dev, installed by scripts/setup) as
# the imported target nlohmann_json::nlohmann_json. Only its own folder is
# put on the include path, through a link in the build folder: adding
# /usr/include would put the build machine's C library headers in front of
# MinGW's.
set(ZUQ_JSON_HEADERS /usr/include/nlohmann CACHE PATH "Folder of nlohmann/json's headers")
if(NOT EXISTS ${ZUQ_JSON_HEADERS}/json.hpp)
    message(FATAL_ERROR "nlohmann/json not found in ${ZUQ_JSON_HEADERS}: run scripts/setup")
endif()
set(ZUQ_JSON_INCLUDE ${CMAKE_BINARY_DIR}/third-party/include)
if(NOT EXISTS ${ZUQ_JSON_INCLUDE}/nlohmann)
    file(MAKE_DIRECTORY ${ZUQ_JSON_INCLUDE})
    file(CREATE_LINK ${ZUQ_JSON_HEADERS} ${ZUQ_JSON_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZUQ_JSON_INCLUDE})

# zuq_add_module(NAME <target> EXPORT_MACRO <macro> SOURCES ... [LINK ...])
# A DLL with explicit exports: <macro>_BUILD is defined while it is built, so
# that its export header marks the declarations dllexport, and dllimport for
# everyone else.
function(zuq_add_module)
    cmake_parse_arguments(M "" "NAME;EXPORT_MACRO;PCH" "SOURCES;LINK;PRIVATE_LINK" ${ARGN})
    set(compiled ${M_SOURCES})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(NOT compiled)
        # Only headers so far: nothing to link, but the include path is shared.
        add_library(${M_NAME} INTERFACE)
        target_include_directories(${M_NAME} INTERFACE $<BUILD_INTERFACE:${ZUQ_SOURCE_ROOT}>)
        target_link_libraries(${M_NAME} INTERFACE ${M_LINK})
        return()
    endif()
    add_library(${M_NAME} SHARED ${M_SOURCES})
    target_include_directories(${M_NAME} PUBLIC
        $<BUILD_INTERFACE:${ZUQ_SOURCE_ROOT}> $<INSTALL_INTERFACE:include>)
    target_compile_definitions(${M_NAME} PRIVATE ${M_EXPORT_MACRO}_BUILD)
    target_link_libraries(${M_NAME} PUBLIC ${M_LINK} PRIVATE zuq_options ${M_PRIVATE_LINK})
    set_target_properties(${M_NAME} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
    if(M_PCH)
        target_precompile_headers(${M_NAME} PRIVATE ${M_PCH})
    endif()
endfunction()

# zuq_add_program(NAME <target> SOURCES ... [LINK ...] [GUI])
function(zuq_add_program)
    cmake_parse_arguments(P "GUI" "NAME;PCH" "SOURCES;LINK" ${ARGN})
    add_executable(${P_NAME} ${P_SOURCES})
    target_link_libraries(${P_NAME} PRIVATE zuq_options ${P_LINK})
    target_link_options(${P_NAME} PRIVATE -municode)
    if(P_GUI)
        target_link_options(${P_NAME} PRIVATE -mwindows)
    endif()
    if(P_PCH)
        target_precompile_headers(${P_NAME} PRIVATE ${P_PCH})
    endif()
endfunction()
