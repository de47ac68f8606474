#include <cstdio>

int main() {
  std::puts("zvk");
  return 0;
}
