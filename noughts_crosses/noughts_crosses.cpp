// Kółko i krzyżyk: tworzy swoje jedyne okno i działa, dopóki użytkownik go nie zamknie.
#include "Unit1.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(&Form1);
        Application->Run();
    } catch (Exception& exception) {
        // Błąd, który dotarł aż tutaj, pokazujemy w okienku błędu.
        Application->ShowException(&exception);
    } catch (...) {
        // Każdy inny wyjątek pokazujemy tak samo, jako Exception z pustym komunikatem.
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
