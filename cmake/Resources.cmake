# Adds the resource script RC to TARGET. The script names its includes, icons
# and manifest from the repository root; windres reads those files, but CMake
# does not see them as inputs, so they are named as dependencies here or an
# edited manifest or icon would leave a stale executable.
function(ambrel_add_resource_script target rc)
  file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.rc ${CMAKE_SOURCE_DIR}/app/*.h
       ${CMAKE_SOURCE_DIR}/app/*.manifest ${CMAKE_SOURCE_DIR}/app/icons/*.ico)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${inputs}")
  target_sources(${target} PRIVATE ${rc})
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${CMAKE_SOURCE_DIR}>)
endfunction()
