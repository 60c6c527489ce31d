# Libraries and test executables are made from the files their folders hold, so adding a file needs no CMake edit.

set(BREWDOCK_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")

# brewdock_library(name DIRS dir... LINKS target...): a static library of every .cpp under the folders,
# or an interface library while the folders hold headers only.
function(brewdock_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
    set(sources "")
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
        target_compile_definitions(${name} PUBLIC BREWDOCK_ASSETS_DIR="${BREWDOCK_ASSETS_DIR}")
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
        target_compile_definitions(${name} INTERFACE BREWDOCK_ASSETS_DIR="${BREWDOCK_ASSETS_DIR}")
    endif()
endfunction()

# One GoogleTest executable per top-level source folder, from tests/<folder>/**.cpp.
# Files under tests/support/ are shared helpers linked into every test executable.
# brewdock_tests(folder system_library): the system library is the shipped or the debug build of the system.
function(brewdock_tests folder system)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*.cpp")
    add_executable(${folder}_tests ${sources} ${support})
    target_link_libraries(${folder}_tests PRIVATE ${system} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${folder}_tests PRIVATE "${CMAKE_SOURCE_DIR}")
    # The harness plays every level of the table in one test, which takes minutes on a loaded machine.
    gtest_discover_tests(${folder}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# brewdock_debug_flag(target ON|OFF): BuildInfo's IsDebugBuild, fixed at compile time.
function(brewdock_debug_flag target enabled)
    get_target_property(type ${target} TYPE)
    set(scope PUBLIC)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    endif()
    if(enabled)
        target_compile_definitions(${target} ${scope} BREWDOCK_DEBUG_BUILD=1)
    else()
        target_compile_definitions(${target} ${scope} BREWDOCK_DEBUG_BUILD=0)
    endif()
endfunction()
