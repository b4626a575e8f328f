# guess_number: guess the secret number from 1 to 100.
# The secret comes from the first value of the C library's unseeded rand(),
# the same in every run: glibc's 1804289383, which gives 1804289383 % 100 + 1 = 84.
# (Windows' msvcrt starts from 41, so there the secret is 42; in the browser
# emscripten's C library starts from 0, so there it is 1, and so does the
# C library of the page's own compiler, wasi-libc: both are musl's.) The guesses that
# depend on it are named once, with their value on each platform.
value secret: 84; on Windows 42; in the browser 1
value above: 85; on Windows 43; in the browser 2
value below: 83; on Windows 41; in the browser 0
value smaller: 50; on Windows 21; in the browser -7

A right first guess is counted as one try, and the program waits for Enter.
  < {secret}$
  > Zgadnij jaka mysle liczbe? Brawo udalo ci sie za 1 razem
  then: waits for 1 Enter

One above the secret is too large, one below too small; each prompt is on the screen while the program waits for the guess, and the closing message follows the last prompt directly.
  > Zgadnij jaka mysle liczbe? _
  < {above}$
  > Za duzo, sprobuj jeszcze raz $
  > Zgadnij jaka mysle liczbe? _
  < {below}$
  > Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? _
  < {secret}$
  > Brawo udalo ci sie za 3 razem
  then: waits for 1 Enter

Guesses outside 1 to 100 are ordinary guesses: 0 and -5 are too small, 101 too large.
  < 0$
  < -5$
  < 101$
  < {secret}$
  > Zgadnij jaka mysle liczbe? Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? Za duzo, sprobuj jeszcze raz $
  > Zgadnij jaka mysle liczbe? Brawo udalo ci sie za 4 razem
  then: waits for 1 Enter

Several numbers on one line are successive guesses, each with its own prompt.
  < {smaller} 90 {secret}$
  > Zgadnij jaka mysle liczbe? Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? Za duzo, sprobuj jeszcze raz $
  > Zgadnij jaka mysle liczbe? Brawo udalo ci sie za 3 razem
  then: waits for 1 Enter

A right guess at the very end of input, with no line end, still wins.
  < {smaller}$
  < {secret}
  > Zgadnij jaka mysle liczbe? Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? Brawo udalo ci sie za 2 razem
  then: input closed, ends

Letters in place of a guess end the game at once, with no win announced.
  < {smaller}$
  < abc$
  > Zgadnij jaka mysle liczbe? Za malo, sprobuj jeszcze raz$
  > Zgadnij jaka mysle liczbe? Nie podano liczby, koniec gry
  then: ends

The end of input ends the game the same way.
  < 90$
  > Zgadnij jaka mysle liczbe? Za duzo, sprobuj jeszcze raz $
  > Zgadnij jaka mysle liczbe? Nie podano liczby, koniec gry
  then: input closed, ends

End of input before any guess.
  > Zgadnij jaka mysle liczbe? Nie podano liczby, koniec gry
  then: input closed, ends

A guess beyond 32 bits fails its read and ends the game too.
  < 99999999999$
  > Zgadnij jaka mysle liczbe? Nie podano liczby, koniec gry
  then: ends
