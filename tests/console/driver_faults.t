# Every case here is wrong about the greeting program, and the driver must say so.

A wrong word in the output.
  > Hello World$
  > Wcisnij enter, aby zamknac program.
  then: input closed, ends

A line end the program does not write.
  > Hello world$
  > Wcisnij enter, aby zamknac program.$
  then: input closed, ends

An end where the program waits for Enter.
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: ends

A second Enter the program does not wait for.
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: waits for 2 Enters

# A block's lines count as the case's own.
block greeting:
  > Hello World$

A wrong word in a block the case takes in.
  block: greeting
  > Wcisnij enter, aby zamknac program.
  then: input closed, ends

# At a cursor '_' the screen is checked while the program waits.
A cursor where the program has already written more than the case says.
  > Hello world$
  > _
  < $
  > Wcisnij enter, aby zamknac program.
  then: ends

A cursor where the program no longer waits.
  > Hello world$
  > Wcisnij enter, aby zamknac program._
  < $
  > _
  then: ends
