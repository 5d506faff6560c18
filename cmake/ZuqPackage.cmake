# `cmake --install`: DLLs, the MinGW runtime and the Gallery in bin/, import
# libraries in lib/, headers in include/, and the package file that
# find_package(ZuqPlatformWindows) reads.
include(CMakePackageConfigHelpers)

set(ZUQ_PACKAGE_FOLDER lib/cmake/ZuqPlatformWindows)
install(EXPORT ZuqPlatformWindowsTargets NAMESPACE Zuq:: DESTINATION ${ZUQ_PACKAGE_FOLDER})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZuqPlatformWindowsConfig.cmake.in
    ${CMAKE_BINARY_DIR}/ZuqPlatformWindowsConfig.cmake INSTALL_DESTINATION ${ZUQ_PACKAGE_FOLDER})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZuqPlatformWindowsConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZuqPlatformWindowsConfig.cmake
              ${CMAKE_BINARY_DIR}/ZuqPlatformWindowsConfigVersion.cmake
        DESTINATION ${ZUQ_PACKAGE_FOLDER})
install(FILES ${ZUQ_RUNTIME_DLLS} DESTINATION bin)
# The user-interface headers use nlohmann/json: its headers go with ours,
# in a folder of their own that the package file names.
install(DIRECTORY ${ZUQ_JSON_HEADERS}/ DESTINATION include/third-party/nlohmann)
