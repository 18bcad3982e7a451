# What every target of the project's own code is built with: the warnings below (errors with
# -DTRAVENKO_WERROR=ON, as CI builds), and the sanitizers with -DTRAVENKO_SANITIZE=ON.

option(TRAVENKO_WERROR "Treat the project's warnings as errors" OFF)
option(TRAVENKO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(TRAVENKO_WARNINGS
  -Wall -Wextra
  -Wundef -Wpointer-arith -Wformat=2 -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Wshadow=compatible-local -Wcast-align)

if(TRAVENKO_SANITIZE)
  # Everything the project builds, the billing tests' stand-in module included, carries the
  # instrumentation; an undefined behaviour ends the process like an address error does.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(travenko_project_target target)
  target_compile_options(${target} PRIVATE ${TRAVENKO_WARNINGS})
  if(TRAVENKO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
