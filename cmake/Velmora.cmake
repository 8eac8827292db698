# Helpers shared by every target of the project.

# Warnings in our own code only; errors where VELMORA_WERROR is on (the Makefile's builds, CI).
function(velmora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VELMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A static library made of every .cpp in the calling folder (and in its SUBDIRS, for a layer
# grouped into folders of one library). An empty folder gives an interface library, so a layer
# can exist before its first file.
function(velmora_library name)
    cmake_parse_arguments(ARG "QT" "" "LIBS;SUBDIRS" ${ARGN})
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(header_patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(dir ${ARG_SUBDIRS})
        list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND header_patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    file(GLOB headers CONFIGURE_DEPENDS ${header_patterns})
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        velmora_warnings(${name})
        if(ARG_QT)
            set_target_properties(${name} PROPERTIES AUTOMOC ON)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# One test executable per tst_*.cpp in the calling folder, linked with LIBS and run by CTest.
# Window tests run on the offscreen platform and sound tests on SDL's dummy driver, set here
# so nobody has to remember it by hand; and in English whatever the desktop's, since the
# windows and the manual follow it: a test wanting another language installs its catalogue
# (tests/common/language.h) from the build folder, VELMORA_BUILD_DIR.
function(velmora_tests)
    cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
    # No test reads or writes the real home: preferences, history and caches land in the build
    # folder, and a test that needs a folder of its own makes one there.
    set(VELMORA_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
    file(MAKE_DIRECTORY ${VELMORA_TEST_HOME})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    foreach(src ${tests})
        get_filename_component(stem ${src} NAME_WE)
        set(target ${folder}_${stem})
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE ${ARG_LIBS})
        # The helpers the tests share live in tests/common.
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_compile_definitions(${target} PRIVATE VELMORA_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                                     VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        if(TARGET velmora_translations)
            add_dependencies(${target} velmora_translations)
        endif()
        velmora_warnings(${target})
        if(ARG_QT)
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
            target_link_libraries(${target} PRIVATE Qt6::Test)
        endif()
        add_test(NAME ${folder}/${stem} COMMAND ${target})
        set_tests_properties(${folder}/${stem} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;LANGUAGE=;LC_ALL=C.UTF-8;VELMORA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR};HOME=${VELMORA_TEST_HOME};XDG_CONFIG_HOME=${VELMORA_TEST_HOME}/config;XDG_DATA_HOME=${VELMORA_TEST_HOME}/data;XDG_CACHE_HOME=${VELMORA_TEST_HOME}/cache;${VELMORA_TEST_ENV}"
            TIMEOUT ${VELMORA_TEST_TIMEOUT})
    endforeach()
endfunction()

# `input` compressed to `output` (in the calling folder's build folder) by `gzip -9n`, which
# leaves out the name and time so every build gives the same bytes; made by target `target`,
# part of the default build.
function(velmora_gzip input output target)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
        COMMAND gzip -9nc ${input} > ${CMAKE_CURRENT_BINARY_DIR}/${output}
        DEPENDS ${input} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${output})
endfunction()
