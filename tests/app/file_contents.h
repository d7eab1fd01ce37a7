#pragma once
// A file's bytes, for comparing saved files.

#include <fstream>
#include <sstream>
#include <string>

inline std::string read_file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
