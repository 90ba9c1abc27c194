#pragma once
// Text at the file boundary: UTF-8 inside the program, Windows-1252 in a .kv
// file. Only these two functions cross that boundary.

#include <string>
#include <string_view>

// Every byte is a character: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 … U+009D,
// as Windows reads them, so they are written back as the same bytes.
std::string Windows1252TilUtf8(std::string_view strBytes);

// False when strUtf8 is not valid UTF-8 or holds a character Windows-1252
// cannot hold; strProblem then names what is wrong in Danish (the characters,
// quoted, with their code points) and strUd is unspecified.
bool Utf8TilWindows1252(std::string_view strUtf8, std::string& strUd, std::string& strProblem);
