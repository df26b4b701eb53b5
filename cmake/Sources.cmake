# Collects the .cpp files of the given folders. A file ending in _win32.cpp is
# the Windows form of a platform interface and one ending in _posix.cpp the
# POSIX form; only the form of the target platform is built.
function(ambrel_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${files})
  endforeach()
  if(WIN32)
    list(FILTER result EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER result EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
