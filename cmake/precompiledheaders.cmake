# Precompiled headers: Qt's and GoogleTest's headers are parsed once for
# each kind of target instead of once for every source file. Four anchor
# libraries own the headers (cmake/pch/); every other target of the same
# kind reuses theirs, which needs the same compiler flags: a target whose
# flags differ only loses the speed-up (-Winvalid-pch says so), never a
# build.
function(project1_pch_anchor name header)
    add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    # Through the include path, so that the generated header names no
    # folder of this clone and ccache serves another clone the same way.
    target_precompile_headers(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<cmake/pch/${header}>>")
endfunction()

function(project1_reuse_pch target anchor)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
        set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${anchor})
    endif()
endfunction()

# result: whether the target links a library whose name matches pattern.
function(project1_links target pattern result)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(${result} FALSE PARENT_SCOPE)
    foreach(library IN LISTS libraries)
        if(library MATCHES "${pattern}")
            set(${result} TRUE PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

function(project1_precompiles_headers result)
    # GCC's and clang's (the fuzzers' build).
    if(PROJECT1_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The tests' anchors, made in the tests' own folder: Qt's test library
# defines the folder a test is built in, which a precompiled header must
# share.
function(project1_test_pch_anchors)
    project1_precompiles_headers(precompiles)
    if(NOT precompiles)
        return()
    endif()
    project1_pch_anchor(pch_tests tests.h Qt6::Core GTest::gtest GTest::gmock)
    if(PROJECT1_BUILD_WINDOW)
        project1_pch_anchor(pch_widget_tests widgettests.h Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
    endif()
endfunction()

# The targets of the folders given, each reusing the anchor of its kind.
function(project1_precompile_headers)
    project1_precompiles_headers(precompiles)
    if(NOT precompiles)
        return()
    endif()
    project1_pch_anchor(pch_core core.h Qt6::Core)
    if(PROJECT1_BUILD_WINDOW)
        project1_pch_anchor(pch_widgets widgets.h Qt6::Widgets)
    endif()
    foreach(folder IN LISTS ARGN)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            if(target MATCHES "^pch_")
                continue()
            endif()
            project1_links(${target} "Widgets|Charts|^widget_test_main$|^widgets$|window$|^charts$|^guide$" widgets)
            project1_links(${target} "^GTest::|^widget_test_main$" gtest)
            set(anchor pch_core)
            if(gtest AND widgets)
                set(anchor pch_widget_tests)
            elseif(gtest)
                set(anchor pch_tests)
            elseif(widgets)
                set(anchor pch_widgets)
            endif()
            if(TARGET ${anchor})
                project1_reuse_pch(${target} ${anchor})
            endif()
        endforeach()
    endforeach()
endfunction()
