# Writes a C++ source that holds a file's bytes, for data the game ships inside its program:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DNAME=identifier -P embed_bytes.cmake
# The source defines rules::shipped::NAME (the bytes) and rules::shipped::NAME_size.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Made from ${input_name} by cmake/embed_bytes.cmake.
#include <cstddef>
#include <cstdint>
namespace rules::shipped {
extern const std::uint8_t ${NAME}[] = {${bytes}};
extern const std::size_t ${NAME}_size = ${size};
}  // namespace rules::shipped
")
