# Shared build settings and the two helpers every folder uses.

add_library(pelmar_options INTERFACE)
target_include_directories(pelmar_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(pelmar_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
if(PELMAR_WERROR)
  target_compile_options(pelmar_options INTERFACE -Werror)
endif()
if(PELMAR_SANITIZE)
  target_compile_options(pelmar_options INTERFACE -fsanitize=${PELMAR_SANITIZE} -fno-omit-frame-pointer
                         -fno-sanitize-recover=all)
  target_link_options(pelmar_options INTERFACE -fsanitize=${PELMAR_SANITIZE})
endif()

# pelmar_library(NAME [FOLDERS sub...] [DEPS dep...]): a static library of every .cpp in the calling
# folder and in the named subfolders (for a subsystem whose parts call each other).
function(pelmar_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${more})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC pelmar_options ${ARG_DEPS})
endfunction()

# pelmar_tests(NAME [THREADS] [DEPS dep...]): one GoogleTest binary of every .cpp in the calling
# folder, registered with ctest as one test. THREADS marks a binary whose code runs threads (servers,
# game clients): it gets the label "threads", which the ThreadSanitizer pass of CI runs.
function(pelmar_tests name)
  cmake_parse_arguments(ARG "THREADS" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE pelmar_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(ARG_THREADS)
    set_tests_properties(${name} PROPERTIES LABELS threads)
    set_property(GLOBAL APPEND PROPERTY PELMAR_THREAD_TESTS ${name})
  endif()
endfunction()

# pelmar_folder(DIR): adds a folder of the tree; a folder that has no CMakeLists.txt yet is skipped
# with a note, so that a half-laid tree still configures.
function(pelmar_folder dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  else()
    message(STATUS "skipping ${dir}: no CMakeLists.txt yet")
  endif()
endfunction()

# A target "thread_tests" that builds only the binaries marked THREADS (the ThreadSanitizer pass).
function(pelmar_thread_tests_target)
  get_property(tests GLOBAL PROPERTY PELMAR_THREAD_TESTS)
  add_custom_target(thread_tests DEPENDS ${tests})
endfunction()

# pelmar_embed_text(TARGET FILE NAMESPACE NAME): compiles the text of FILE into TARGET as the
# `const std::string_view NAMESPACE::NAME`, so that a program carries its data file and looks for
# no path at run time. The consumer declares the name itself.
function(pelmar_embed_text target file namespace name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.embedded.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DNAMESPACE=${namespace} -DNAME=${name} -P
            ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE ${out})
endfunction()
