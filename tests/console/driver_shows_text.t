# Wrong on purpose about driver_writes_bytes: the report must show the texts
# as they read, Polish letters as letters, and mark where they differ.

A last line end the program does not write, after Polish letters, a tab and a byte that is not UTF-8.
  > Zażółć gęślą jaźń$
  > \x09koniec \xc5$
  then: input closed, ends
