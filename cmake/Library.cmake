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
# and header file of DIR and its sub-folders that belongs to FOLDER (a sub-folder that is a library
# of its own is read by that library) is read, and an include of a folder above FOLDER or of a
# library TARGET does not declare (DEPS) fails the build with the file, the line, the include and
# the rule. The check runs again only when one of those files changes.
function(inkstorm_include_rule target folder dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS LIST_DIRECTORIES false "${dir}/*")
  list(FILTER checked EXCLUDE REGEX "\\.(yaml|yml|json|txt|md|png)$")
  inkstorm_reach(reach uses ${ARG_DEPS})
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/cmake/check_includes.py"
            --root "${CMAKE_SOURCE_DIR}" --folder "${folder}" --dir "${dir}"
            --declared "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt" --stamp "${stamp}"
            --reach ${reach} --uses ${uses}
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/check_includes.py" ${checked}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
  set_target_properties(${target} PROPERTIES INKSTORM_RULE_FOLDER "${folder}" INKSTORM_DEPS "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY INKSTORM_RULED_TARGETS ${target})
endfunction()

# The rank of a folder in the house's chain (engine/ -> ... -> app/), by its first part.
function(inkstorm_rank out folder)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(FIND INKSTORM_LAYERS "${top}" index)
  set(${out} ${index} PARENT_SCOPE)
endfunction()
set(INKSTORM_LAYERS engine state fighter control battle summon roster app)

# The include rule's other half, run once the whole build is configured: a library links only
# what it declares (so an upward target_link_libraries added beside it, which a forward
# declaration would make use of with no include, stops the configure), declares nothing above
# its own folder, and adds no include directory inside the source or build tree but the root (a
# bare name through such a folder, or a header configured into the build tree, would pass the
# include rule unread).
function(inkstorm_check_links)
  get_property(targets GLOBAL PROPERTY INKSTORM_RULED_TARGETS)
  set(refused "")
  foreach(target ${targets})
    get_target_property(folder ${target} INKSTORM_RULE_FOLDER)
    get_target_property(declared ${target} INKSTORM_DEPS)
    if(NOT declared)
      set(declared "")
    endif()
    inkstorm_rank(own "${folder}")
    inkstorm_reach(reach uses ${declared})
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH where "${CMAKE_SOURCE_DIR}" "${dir}/CMakeLists.txt")
    set(linked "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(found ${target} ${property})
      if(found)
        list(APPEND linked ${found})
      endif()
    endforeach()
    foreach(lib ${linked})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(NOT TARGET "${lib}")
        continue()
      endif()
      get_target_property(lib_folder ${lib} INKSTORM_FOLDER)
      if(NOT lib_folder)
        continue()
      endif()
      inkstorm_rank(theirs "${lib_folder}")
      if(theirs GREATER own)
        list(APPEND refused "${where}: ${target} links ${lib} (${lib_folder}/), which is above ${folder}/: a folder calls up only through an interface it owns")
      elseif(NOT lib IN_LIST declared AND NOT lib_folder IN_LIST reach AND NOT lib_folder STREQUAL folder)
        list(APPEND refused "${where}: ${target} links ${lib}, a library it does not declare (it declares: ${declared})")
      endif()
    endforeach()
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${target} ${property})
      if(NOT dirs)
        continue()
      endif()
      foreach(d ${dirs})
        string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" d "${d}")
        cmake_path(NORMAL_PATH d)
        string(REGEX REPLACE "/$" "" d "${d}")
        if(d STREQUAL CMAKE_SOURCE_DIR)
          continue()
        endif()
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${d}" NORMALIZE in_source)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${d}" NORMALIZE in_build)
        if(in_source OR in_build)
          list(APPEND refused "${where}: ${target} adds the include directory ${d}: the house's headers are named from the root (\"folder/...\"), so the include rule can read where each lies")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n  " text)
    message(FATAL_ERROR "The include rule refuses:\n  ${text}")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL inkstorm_check_links)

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
