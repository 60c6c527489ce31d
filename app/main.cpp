// The game executable; later steps give it the engine and the first scene.
#include <cstdio>

int main() {
    std::puts("brewdock: headless run finished");
    return 0;
}
