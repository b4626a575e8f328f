# program_menu: a menu of three options, answered with the one chosen.

# The menu, which every case's output begins with; the choice is typed on the
# line below it, with no prompt.
block menu:
  > Menu Programu - $
  > -----------------$
  > 1. Pierwsza opcja$
  > 2. Druga opcja$
  > 3. Trzecia opcja$

The menu is on the screen while the program waits for the choice; choice 1 is answered on a line of its own, and the program waits for Enter.
  block: menu
  > _
  < 1$
  > Wybrales pierwsza opcje$
  then: waits for 1 Enter

Choice 2 is answered on a line of its own.
  < 2$
  block: menu
  > Wybrales druga opcje$
  then: waits for 1 Enter

Choice 3 is answered on a line of its own.
  < 3$
  block: menu
  > Wybrales trzecia opcje$
  then: waits for 1 Enter

Choice 0 is refused with no line end.
  < 0$
  block: menu
  > Niepoprawny wybor opcji
  then: waits for 1 Enter

Choice 4 is refused.
  < 4$
  block: menu
  > Niepoprawny wybor opcji
  then: waits for 1 Enter

Choice -1 is refused.
  < -1$
  block: menu
  > Niepoprawny wybor opcji
  then: waits for 1 Enter

Letters as the choice are refused, and the program ends without waiting.
  < jeden$
  block: menu
  > Niepoprawny wybor opcji
  then: ends

End of input as the choice is refused, and the program ends.
  block: menu
  > Niepoprawny wybor opcji
  then: input closed, ends

A blank after the choice is taken by the pause, so the program ends without waiting.
  < 2 $
  block: menu
  > Wybrales druga opcje$
  then: ends
