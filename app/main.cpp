#include <cstdio>

int main()
{
    std::printf("Kerfwise 5.18.21.4\n"
                "The optimisation engines are built; the program window is not part of this build yet.\n");
    return 0;
}
