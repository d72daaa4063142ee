# Checked builds. VISTELUNE_SANITIZE: AddressSanitizer (leak detection on) and UndefinedBehaviorSanitizer, any
# report fails the program. VISTELUNE_FUZZ (clang): the libFuzzer harnesses of tests/fuzz, on top of the sanitizers.
option(VISTELUNE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VISTELUNE_FUZZ "Build the libFuzzer harnesses (clang, implies VISTELUNE_SANITIZE)" OFF)

if(VISTELUNE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VISTELUNE_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(VISTELUNE_SANITIZE ON)
endif()

# The environment every program of this build runs in: build steps take VISTELUNE_RUN_ENV through `cmake -E env`,
# CTest sets it for all tests before it starts them (a list cannot pass through gtest_discover_tests' properties).
set(VISTELUNE_RUN_ENV)
if(VISTELUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # intercept_tls_get_addr=0: the leak check of clang 14 crashes ("Tracer caught signal 11") reading the main
  # thread's dynamic TLS as this glibc lays it out, at the exit of an editor run; a block only dynamic TLS
  # points to would then be reported, never missed.
  set(sanitizer_options
    ASAN_OPTIONS "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
    LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
    UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
  set(test_environment "")
  set(shell_environment "")  # for scripts/fuzz
  while(sanitizer_options)
    list(POP_FRONT sanitizer_options name value)
    list(APPEND VISTELUNE_RUN_ENV "${name}=${value}")
    string(APPEND test_environment "set(ENV{${name}} \"${value}\")\n")
    string(APPEND shell_environment "export ${name}='${value}'\n")
  endwhile()
  file(WRITE ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake "${test_environment}")
  file(WRITE ${CMAKE_BINARY_DIR}/SanitizerEnvironment.sh "${shell_environment}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()

# vistelune_fuzz_instrument(TARGET): coverage feedback for the code a harness explores.
function(vistelune_fuzz_instrument target)
  if(VISTELUNE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
