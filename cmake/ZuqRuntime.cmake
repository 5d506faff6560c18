# The MinGW runtime DLLs that every program of ours needs at run time are
# copied beside the programs, so that a build folder or an installed tree runs
# with nothing else on the path.
set(ZUQ_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        file(GLOB path /usr/${ZUQ_MINGW_PREFIX}/lib/${dll} /usr/lib/gcc/${ZUQ_MINGW_PREFIX}/*-posix/${dll})
        list(GET path 0 path)
    endif()
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "MinGW runtime ${dll} not found")
    endif()
    list(APPEND ZUQ_RUNTIME_DLLS ${path})
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()
