// Ile cukierkow dla Jasia: the sweets are shared equally among the class
// less Jas, and what is left over is for Jas in the evening.
#include <cstdint>
#include <iostream>

static int32_t uczniowie;   // pupils in the class, Jas included
static int32_t cukierki;    // sweets bought
// The shares are kept in 64 bits: 0 pupils and the smallest 32-bit number
// of sweets give a quotient that does not fit in 32 bits.
static int64_t x;   // sweets for each pupil
static int64_t y;   // sweets left over for the evening

int main()
{
    std::cout << "Ile uczniow jest w Twojej klasie:";
    std::cin >> uczniowie;
    std::cout << "Ile cukierkow kupila mama:";
    std::cin >> cukierki;

    if (uczniowie == 1)
        std::cout << "Nie ma z kim sie podzielic, w klasie jest tylko jeden uczen!";
    else
    {
        // Divided in 64 bits, so that uczniowie - 1 cannot overflow.
        x = cukierki / (static_cast<int64_t>(uczniowie) - 1);
        y = cukierki - x * (static_cast<int64_t>(uczniowie) - 1);
        std::cout << "Cukierki dla kazdego ucznia:" << x;
        std::cout << "Cukierki dla Jasia na wieczor:" << y;
    }

    // This read takes the Enter left after the second number, so the program ends at once.
    std::cin.get();
    return 0;
}
