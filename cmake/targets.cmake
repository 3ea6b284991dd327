# The few kinds of target this project has. Each takes its sources from the folder it is declared in.

include(GoogleTest)

# Adds every folder directly under `parent` that has a CMakeLists.txt.
function(kelvaro_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# kelvaro_library(name [PUBLIC libraries...] [PRIVATE libraries...])
# Makes kelvaro::name from the sources in and below the current folder, main.cpp aside.
function(kelvaro_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(kelvaro_${name} STATIC ${sources})
    add_library(kelvaro::${name} ALIAS kelvaro_${name})
    target_include_directories(kelvaro_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kelvaro_${name} ${ARGN})
endfunction()

# kelvaro_tests(name libraries...)
# Makes the program name_tests from the sources in and below the current folder.
function(kelvaro_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# kelvaro_bench(name libraries...)
# Makes the program name_bench from the sources in and below the current folder, as part of `benches`.
add_custom_target(benches)
function(kelvaro_bench name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_bench ${sources})
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    target_link_libraries(${name}_bench PRIVATE ${ARGN})
    add_dependencies(benches ${name}_bench)
endfunction()
