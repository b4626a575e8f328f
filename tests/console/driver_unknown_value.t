# A table that names a value it never defines: the driver must refuse it.
value enter: 1; on Windows 1

A greeting typed from a value that is not there.
  < {greeting}$
  > Hello world$
  > Wcisnij enter, aby zamknac program.
  then: ends
