# velvane_add_localized_artwork(TARGET FOLDER): each language's pictures in FOLDER/<code>/
# (made by scripts/make-artwork.py) go into TARGET's resources under the same names as the
# English ones in :/art, marked with their language. Qt's resource system then gives
# ":/art/import-button.jpg" in the language of QLocale's default locale where that language has
# its own picture, and the English one otherwise. The folders are found anew at build time, so
# a new language needs no edit here.
function(velvane_add_localized_artwork target folder)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*/*.jpg ${folder}/*/*.gif ${folder}/*/*.png)
  set(codes)
  foreach(picture IN LISTS pictures)
    get_filename_component(language_folder ${picture} DIRECTORY)
    get_filename_component(code ${language_folder} NAME)
    if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
      message(FATAL_ERROR "${language_folder}: not a language code (like de or pt_BR)")
    endif()
    list(APPEND codes ${code})
    list(APPEND pictures_${code} ${picture})
  endforeach()
  list(REMOVE_DUPLICATES codes)
  foreach(code IN LISTS codes)
    qt_add_resources(${target} artwork_${code}
      PREFIX /art
      LANG ${code}
      BASE ${folder}/${code}
      FILES ${pictures_${code}}
    )
  endforeach()
endfunction()
