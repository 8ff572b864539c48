# velvane_add_artwork(TARGET NAME name PREFIX /art FILES english pictures... LANGUAGES folder)
#
# Puts the English pictures FILES into TARGET's resources under PREFIX, each by its file name
# (":/art/import-button.jpg"), and with them each language's pictures found in
# LANGUAGES/<code>/ (scripts/make-artwork.py draws them) under the same names, marked with
# their language. Qt's resource system then gives the picture of QLocale's default language
# where that language has one ("de" also for de_AT), and the English one otherwise.
#
# All of them go into one resource file: Qt looks a name up in the first resource file that
# has it, so a language's pictures in a file of their own would lose to the English ones
# whenever that file happened to be registered later. The language folders are found anew at
# build time: a new language needs no edit here.
function(velvane_add_artwork target)
  cmake_parse_arguments(arg "" "NAME;PREFIX;LANGUAGES" "FILES" ${ARGN})
  set(qrc "<RCC>\n  <qresource prefix=\"${arg_PREFIX}\">\n")
  set(names)
  foreach(file IN LISTS arg_FILES)
    get_filename_component(name ${file} NAME)
    list(APPEND names ${name})
    string(APPEND qrc "    <file alias=\"${name}\">${file}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n")

  file(GLOB pictures CONFIGURE_DEPENDS ${arg_LANGUAGES}/*/*.jpg ${arg_LANGUAGES}/*/*.gif
                                       ${arg_LANGUAGES}/*/*.png)
  set(codes)
  foreach(picture IN LISTS pictures)
    get_filename_component(folder ${picture} DIRECTORY)
    get_filename_component(code ${folder} NAME)
    get_filename_component(name ${picture} NAME)
    if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
      message(FATAL_ERROR "${folder}: not a language code (like de or pt_BR)")
    endif()
    if(NOT name IN_LIST names)
      message(FATAL_ERROR "${picture}: no English picture of that name in ${arg_PREFIX}")
    endif()
    list(APPEND codes ${code})
    list(APPEND pictures_${code} ${picture})
  endforeach()
  list(REMOVE_DUPLICATES codes)
  foreach(code IN LISTS codes)
    string(APPEND qrc "  <qresource prefix=\"${arg_PREFIX}\" lang=\"${code}\">\n")
    foreach(picture IN LISTS pictures_${code})
      get_filename_component(name ${picture} NAME)
      string(APPEND qrc "    <file alias=\"${name}\">${picture}</file>\n")
    endforeach()
    string(APPEND qrc "  </qresource>\n")
  endforeach()
  string(APPEND qrc "</RCC>\n")

  set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.qrc)
  file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}" @ONLY)
  qt_add_resources(sources ${qrc_file})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # A static library's linker drops an object file nothing refers to, and the resources'
    # object registers itself without being referred to: as Qt does for its own resources,
    # every program linked with the library gets the object directly.
    add_library(${arg_NAME} OBJECT ${sources})
    target_link_libraries(${arg_NAME} PRIVATE Qt6::Core)
    set_target_properties(${arg_NAME} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} INTERFACE ${arg_NAME} $<TARGET_OBJECTS:${arg_NAME}>)
  else()
    target_sources(${target} PRIVATE ${sources})
  endif()
endfunction()
