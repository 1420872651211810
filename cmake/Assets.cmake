# The programs find data/ and fonts/ beside themselves. Data is linked, so an edit needs no build.

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

foreach(font Inter-Regular.otf Inter-Bold.otf DejaVuSans.ttf MaterialIcons-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; ./play installs it.")
    endif()
    list(GET found 0 path)
    configure_file(${path} ${PROJECT_BINARY_DIR}/fonts/${font} COPYONLY)
endforeach()
