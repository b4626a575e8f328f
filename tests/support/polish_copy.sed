# The edits a pupil makes in the tests to a copy of the calculator: Polish
# letters in the window's caption and in the text of a division by zero.
s/"Kalkulator"/"Mój kalkulator"/
s/"Nie mozna dzielic przez 0"/"Nie można dzielić przez 0"/
