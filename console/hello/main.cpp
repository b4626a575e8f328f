// Hello: writes a greeting and waits for Enter.
#include <iostream>

int main()
{
    std::cout << "Hello world" << std::endl;
    std::cout << "Wcisnij enter, aby zamknac program.";

    std::cin.get();
    return 0;
}
