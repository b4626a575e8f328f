# The edits a pupil makes in the tests to copies of the programs: Polish
# letters in the calculator's caption and in its text of a division by zero,
# in the game's caption and in hello's greeting.
s/"Kalkulator"/"Mój kalkulator"/
s/"Nie mozna dzielic przez 0"/"Nie można dzielić przez 0"/
s/"Tic Tac Toe v1\.0"/"Moje kółko i krzyżyk"/
s/"Hello world"/"Cześć, świecie!"/
