// The tessivar executable. Start-up is wired here as the layers arrive.
#include <cstdio>

int main() {
    std::puts("Tessivar 1.1: the main window is not built yet; this build carries the platform layers only.");
    return 0;
}
