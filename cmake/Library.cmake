find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The folders and outside libraries a target reaches through the libraries it declares: a
# library's folder is its INKSTORM_FOLDER; what it declares is followed down.
function(inkstorm_reach folders_out uses_out)
  set(folders "")
  set(uses "")
  set(seen "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo dep)
    if(dep IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dep})
    if(TARGET ${dep})
      get_target_property(folder ${dep} INKSTORM_FOLDER)
      if(folder)
        list(APPEND folders ${folder})
        get_target_property(below ${dep} INTERFACE_LINK_LIBRARIES)
        if(below)
          list(APPEND todo ${below})
        endif()
        continue()
      endif()
    endif()
    list(APPEND uses ${dep})
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${folders_out} ${folders} PARENT_SCOPE)
  set(${uses_out} ${uses} PARENT_SCOPE)
endfunction()

# The include rule as a build step (cmake/check_includes.py): before TARGET compiles, every source
# of DIR (its .cpp and .h files, not its sub-folders) is read, and an include of a folder above
# FOLDER or of a library TARGET does not declare (DEPS) fails the build with the file, the line,
# the include and the rule. The check runs again only when one of those sources changes.
function(inkstorm_include_rule target folder dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB checked CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.hpp")
  inkstorm_reach(reach uses ${ARG_DEPS})
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/check_includes.py"
            --root "${CMAKE_SOURCE_DIR}" --folder "${folder}"
            --declared "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt" --stamp "${stamp}"
            --reach ${reach} --uses ${uses} --sources ${checked}
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/check_includes.py" ${checked}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
endfunction()

# One static library per source folder: every .cpp of the folder (not of its sub-folders). The
# folder is the current source folder unless DIR names another; FOLDER names the folder as the
# include rule counts them (every fighter's library is roster/), by default the folder's path.
function(inkstorm_library name)
  cmake_parse_arguments(ARG "" "DIR;FOLDER" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER "${CMAKE_SOURCE_DIR}" "${ARG_DIR}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)  # a folder that has no sources yet still builds
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${empty}" "")
    set(sources "${empty}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES INKSTORM_FOLDER "${ARG_FOLDER}")
  inkstorm_include_rule(${name} "${ARG_FOLDER}" "${ARG_DIR}" DEPS ${ARG_DEPS})
endfunction()

# Links whole static libraries, so that self-registering classes (content script classes) stay in.
# The archives are also linked normally, after, so their own dependencies follow.
function(inkstorm_link_whole target)
  foreach(lib ${ARGN})
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()
