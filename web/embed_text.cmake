# Writes a C++ source that holds the text files as character arrays:
#   cmake -DOUTPUT=file.cpp -DNAMES="kA;kB" -DFILES="a.js;b.css" -P embed_text.cmake
# Raw string literals keep the files as they are; the delimiter cannot occur
# in them (checked).
set(delimiter "vek2_asset")
set(body "// Made by embed_text.cmake from the page's files: edit those instead.\n")
string(APPEND body "#include \"page_assets.h\"\n\nnamespace vek2 {\n")
list(LENGTH NAMES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET NAMES ${i} name)
    list(GET FILES ${i} file)
    file(READ ${file} text)
    string(FIND "${text}" ")${delimiter}\"" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${file} holds the delimiter )${delimiter}\"")
    endif()
    string(APPEND body "\nextern const char ${name}[] = R\"${delimiter}(${text})${delimiter}\";\n")
endforeach()
string(APPEND body "\n} // namespace vek2\n")
file(WRITE ${OUTPUT}.new "${body}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
