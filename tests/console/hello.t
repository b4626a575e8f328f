# hello: a greeting, then one Enter to close.

The greeting and the hint, with no line end after the hint; the program waits for Enter.
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: waits for 1 Enter

Other characters before Enter also end the program.
  < abc$
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: ends

Input already at its end: the program ends right after both texts.
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: input closed, ends
