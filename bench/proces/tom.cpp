// The floor a command-line program of C++ can start and end in: it reads
// the document it is given and writes it out again, with the C++ runtime
// loaded as kalvo-cli loads it, and nothing else.

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    std::ifstream f(argv[1], std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    std::cout << s.str();
    return f ? 0 : 4;
}
