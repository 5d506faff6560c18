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

# What a host compiling against our headers must define as we do: the
# headers name the wide Win32 functions and use std::min and std::max.
add_library(zuq_host_definitions INTERFACE)
target_compile_definitions(zuq_host_definitions INTERFACE
    UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00 NTDDI_VERSION=0x0A000000)
set_target_properties(zuq_host_definitions PROPERTIES EXPORT_NAME HostDefinitions)
install(TARGETS zuq_host_definitions EXPORT ZuqPlatformWindowsTargets)

# Installs a module's DLL, import library and headers. The headers keep their
# place under Source/, so that a host includes "Ui/Window/Window.h" as the
# project itself does. The exported name drops the prefix: Zuq::Ui.
function(zuq_install_module name)
    file(RELATIVE_PATH folder ${ZUQ_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^Zuq" "" exported ${name})
    set_target_properties(${name} PROPERTIES EXPORT_NAME ${exported})
    target_link_libraries(${name} INTERFACE zuq_host_definitions)
    install(TARGETS ${name} EXPORT ZuqPlatformWindowsTargets
        RUNTIME DESTINATION bin ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION include/${folder}
        FILES_MATCHING PATTERN "*.h" PATTERN "*.inc" PATTERN "Precompiled.h" EXCLUDE)
    set_property(GLOBAL APPEND PROPERTY ZUQ_PUBLIC_HEADER_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY ZUQ_MODULES ${name})
endfunction()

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
        target_include_directories(${M_NAME} INTERFACE
            $<BUILD_INTERFACE:${ZUQ_SOURCE_ROOT}> $<INSTALL_INTERFACE:include>)
        target_link_libraries(${M_NAME} INTERFACE ${M_LINK})
        zuq_install_module(${M_NAME})
        return()
    endif()
    add_library(${M_NAME} SHARED ${M_SOURCES})
    zuq_install_module(${M_NAME})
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
