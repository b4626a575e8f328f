# count_to_ten: the numbers 1 to 10, one to a line, then two Enters to close.

# The ten lines that make up the whole output of every case.
block numbers:
  > 1$
  > 2$
  > 3$
  > 4$
  > 5$
  > 6$
  > 7$
  > 8$
  > 9$
  > 10$

All ten lines are written before anything is read, and the program waits for two Enters.
  block: numbers
  then: waits for 2 Enters

Characters typed before the first Enter serve both reads, so one Enter ends the program.
  < x$
  block: numbers
  then: ends

Input already at its end: the program ends right after the tenth line.
  block: numbers
  then: input closed, ends
