# A table that takes in a block it never defines: the driver must refuse it.

A greeting from a block that is not there.
  block: greeting
  > Wcisnij enter, aby zamknac program.
  then: input closed, ends
