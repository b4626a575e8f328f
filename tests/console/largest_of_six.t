# largest_of_six: six integers in, the largest out.

The prompt is on the screen while the program waits for the numbers; the largest is written with no line end, and the program waits for Enter.
  > Podaj 6 liczby rozdzielone spacja: _
  < 3 9 -2 9 5 1$
  > Najwieksza liczba to 9
  then: waits for 1 Enter

Six negative numbers give the largest of them, not 0.
  < -5 -3 -9 -1 -7 -2$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to -1
  then: waits for 1 Enter

Six equal numbers give that number.
  < 4 4 4 4 4 4$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 4
  then: waits for 1 Enter

The largest in the first place is found.
  < 8 1 2 3 4 5$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 8
  then: waits for 1 Enter

The largest in the third place is found.
  < 1 2 9 3 4 5$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 9
  then: waits for 1 Enter

The largest in the fifth place is found.
  < 1 2 3 4 9 5$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 9
  then: waits for 1 Enter

The largest in the last place is found.
  < 1 2 3 4 5 8$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 8
  then: waits for 1 Enter

The numbers typed one per line are all taken before the answer.
  < 1$
  < 2$
  < 3$
  < 7$
  < 5$
  < 6$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 7
  then: waits for 1 Enter

The 32-bit extremes are read and compared exactly.
  < -2147483648 2147483647 0 -1 1 2147483646$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 2147483647
  then: waits for 1 Enter

A seventh number is not counted; the pause takes the characters after the sixth, so the program ends.
  < 1 2 3 4 5 6 70$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 6
  then: ends

Letters after two numbers leave the rest at 0, and the program ends without waiting.
  < 1 2 abc$
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 2
  then: ends

End of input before any number gives 0.
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to 0
  then: input closed, ends

Input ending right after the sixth number: the answer, then the end.
  < -3 -1 -2 -6 -5 -4
  > Podaj 6 liczby rozdzielone spacja: Najwieksza liczba to -1
  then: input closed, ends
