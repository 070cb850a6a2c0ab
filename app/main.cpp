#include <cstdio>

int main() {
    std::puts("wendrake: the engine is not built yet");
    return 0;
}
