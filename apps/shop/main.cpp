#include <cstdio>

int main() {
    std::puts("shop");
    return 0;
}
