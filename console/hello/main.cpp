// Hello: program wypisuje powitanie i czeka na Enter.
#include <iostream>

int main()
{
    std::cout << "Hello world" << std::endl;
    std::cout << "Wcisnij enter, aby zamknac program.";

    // cin.get() czeka, aż naciśniemy Enter: okno nie zamknie się, zanim przeczytamy powitanie.
    std::cin.get();
    return 0;
}
