# console_calculator: two numbers, a menu of four operations, one equation.

# The menu of the four operations.
block operations:
  > WYBOR DZIALANIA$
  > -----------------$
  > 1. Dodawanie$
  > 2. Odejmowanie$
  > 3. Mnozenie$
  > 4. Dzielenie$

# The two prompts and the menu, which the output of every case but the first
# begins with; the line "Wybierz: " after them is written out in each case.
block menu:
  > Podaj pierwsza liczbe: Podaj druga liczbe: $
  block: operations

Each prompt, and the menu, is on the screen while the program waits for its number; seven divided by two is written as an equation, and the program waits for Enter.
  > Podaj pierwsza liczbe: _
  < 7$
  > Podaj druga liczbe: _
  < 2$
  > $
  block: operations
  > Wybierz: _
  < 4$
  > 7 : 2 = 3.5
  then: waits for 1 Enter

One divided by three shows six significant digits.
  < 1$
  < 3$
  < 4$
  block: menu
  > Wybierz: 1 : 3 = 0.333333
  then: waits for 1 Enter

Addition echoes the numbers as formatted, not as typed (7.50 as 7.5).
  < 7.50$
  < 0.0001$
  < 1$
  block: menu
  > Wybierz: 7.5 + 0.0001 = 7.5001
  then: waits for 1 Enter

Subtraction uses a hyphen, and a negative result begins with a minus sign.
  < 2$
  < 5.5$
  < 2$
  block: menu
  > Wybierz: 2 - 5.5 = -3.5
  then: waits for 1 Enter

Multiplication uses a capital X; large and small numbers are written in scientific notation.
  < 1234567$
  < 0.00001$
  < 3$
  block: menu
  > Wybierz: 1.23457e+06 X 1e-05 = 12.3457
  then: waits for 1 Enter

Six significant digits hide the last digit of 1000000 + 1.
  < 1000000$
  < 1$
  < 1$
  block: menu
  > Wybierz: 1e+06 + 1 = 1e+06
  then: waits for 1 Enter

A product beyond single precision is infinity.
  < 1e30$
  < 1e10$
  < 3$
  block: menu
  > Wybierz: 1e+30 X 1e+10 = inf
  then: waits for 1 Enter

A product too small for single precision is 0.
  < 1e-30$
  < 1e-30$
  < 3$
  block: menu
  > Wybierz: 1e-30 X 1e-30 = 0
  then: waits for 1 Enter

Division by zero is refused and no equation is written.
  < 5$
  < 0$
  < 4$
  block: menu
  > Wybierz: Nie dzielimy przez zero!
  then: waits for 1 Enter

A negative divisor is no zero: the quotient is written.
  < 7$
  < -2$
  < 4$
  block: menu
  > Wybierz: 7 : -2 = -3.5
  then: waits for 1 Enter

Negative zero counts as zero too.
  < 5$
  < -0$
  < 4$
  block: menu
  > Wybierz: Nie dzielimy przez zero!
  then: waits for 1 Enter

A choice of 0 is not in the menu.
  < 5$
  < 2$
  < 0$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: waits for 1 Enter

Numbers and a choice of -1 typed on one line: -1 is not in the menu.
  < 5 2 -1$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: waits for 1 Enter

A choice of 5 is not in the menu either.
  < 5$
  < 2$
  < 5$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: waits for 1 Enter

A decimal comma ends the first number at 3; the second read fails, and the rest is written without waiting.
  < 3,5$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: ends

Letters as the choice are refused, and the program ends without waiting.
  < 7$
  < 2$
  < abc$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: ends

A blank after the choice is taken by the pause, so the program ends without waiting.
  < 7$
  < 2$
  < 4 $
  block: menu
  > Wybierz: 7 : 2 = 3.5
  then: ends

A number beyond single precision fails its read, so nothing more is read.
  < 1e999$
  < 2$
  < 1$
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: ends

Input ending right after the choice, with no line end: the equation, then the end.
  < 7$
  < 2$
  < 1
  block: menu
  > Wybierz: 7 + 2 = 9
  then: input closed, ends

End of input at the first prompt: the whole dialogue is written without waiting.
  block: menu
  > Wybierz: Nie ma takiej opcji w menu!
  then: input closed, ends
