# largest_of_three: three integers in, the largest out.

The prompt is on the screen while the program waits for the numbers; the largest of 3 7 5 is written with no line end, and the program waits for Enter.
  > Podaj 3 liczby rozdzielone spacja: _
  < 3 7 5$
  > Najwieksza liczba to 7
  then: waits for 1 Enter

Negative numbers compare as signed values.
  < -4 -9 -2$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to -2
  then: waits for 1 Enter

The largest first, the second smallest: each of the first number's two comparisons counts.
  < 5 1 3$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 5
  then: waits for 1 Enter

The largest first, the third smallest.
  < 5 3 1$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 5
  then: waits for 1 Enter

The largest second, the third smallest (with 3 7 5, 1 2 3 and -4 -9 -2 every order of three different numbers is here).
  < 3 5 1$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 5
  then: waits for 1 Enter

Three equal numbers give that number.
  < 6 6 6$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 6
  then: waits for 1 Enter

The largest in the first place, tied with the second.
  < 8 8 1$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 8
  then: waits for 1 Enter

The largest in the second place, tied with the third.
  < 1 8 8$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 8
  then: waits for 1 Enter

The largest in the third place, each number on its own line; the prompt is written once.
  < 1$
  < 2$
  < 3$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 3
  then: waits for 1 Enter

The 32-bit extremes are compared exactly.
  < -2147483648 2147483647 2147483646$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 2147483647
  then: waits for 1 Enter

Letters in place of the first number give 0, and the program ends without waiting.
  < abc$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 0
  then: ends

Letters in place of the second number leave it and the third at 0.
  < 5 x 9$
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 5
  then: ends

A blank after the third number is taken by the pause, so the program ends without waiting.
  < 3 7 5 $
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to 7
  then: ends

Input ending right after the third number: the answer, then the end.
  < -1 -2 -3
  > Podaj 3 liczby rozdzielone spacja: Najwieksza liczba to -1
  then: input closed, ends
