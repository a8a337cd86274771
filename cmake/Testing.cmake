# phrasebook_add_test(name SOURCES ... LIBS ... [LABELS ...] [ENV ...] [LOCK resource] [X_SERVER]):
# one GoogleTest program, each of its tests registered with CTest. Tests that share a LOCK (files
# they change, say) never run at the same time. Tests that act as a user (input events, focus,
# popups) take X_SERVER: each test process then runs in an X server of its own with a window
# manager and Qt's xcb platform (tests/support/with-x-server.sh). Every other test gets the
# offscreen Qt platform, which serves drawing and reading data.
find_package(GTest REQUIRED)
include(GoogleTest)

function(phrasebook_add_test name)
    cmake_parse_arguments(T "X_SERVER" "LOCK" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_X_SERVER)
        # gtest_discover_tests runs every test through the target's emulator.
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/with-x-server.sh)
    endif()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Labels and environment are lists, which gtest_discover_tests' PROPERTIES would split into
    # separate property words; they are set from a small script run after the discovered tests
    # are defined instead, so every test gets all of them.
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        TEST_LIST ${name}_discovered
        DISCOVERY_TIMEOUT 60)
    if(T_X_SERVER)
        set(env "QT_QPA_PLATFORM=xcb" ${T_ENV})
        list(APPEND T_LABELS xserver)
    else()
        set(env "QT_QPA_PLATFORM=offscreen" ${T_ENV})
    endif()
    set(lock "")
    if(T_LOCK)
        set(lock " RESOURCE_LOCK \"${T_LOCK}\"")
    endif()
    set(props ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
    file(WRITE ${props}
        "foreach(test IN LISTS ${name}_discovered)\n"
        "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${T_LABELS}\" ENVIRONMENT \"${env}\"${lock})\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
endfunction()
