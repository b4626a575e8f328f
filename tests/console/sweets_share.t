# sweets_share: sweets shared among the class less Jas; Jas keeps the rest.
# The output holds no line end, and the program ends without waiting.

4 pupils and 10 sweets: 3 each and 1 left over, on one line; each prompt is on the screen while the program waits for its number.
  > Ile uczniow jest w Twojej klasie:_
  < 4$
  > Ile cukierkow kupila mama:_
  < 10$
  > Cukierki dla kazdego ucznia:3Cukierki dla Jasia na wieczor:1
  then: ends

5 pupils and 3 sweets: 0 each and 3 left over.
  < 5$
  < 3$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:0Cukierki dla Jasia na wieczor:3
  then: ends

2 pupils: the one other pupil gets all the sweets.
  < 2$
  < 9$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:9Cukierki dla Jasia na wieczor:0
  then: ends

0 pupils: the divisor is -1, giving the negated number of sweets.
  < 0$
  < 10$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:-10Cukierki dla Jasia na wieczor:0
  then: ends

-1 pupil and 7 sweets: the divisor is -2.
  < -1$
  < 7$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:-3Cukierki dla Jasia na wieczor:1
  then: ends

A negative number of sweets truncates toward zero and leaves a negative remainder.
  < 4$
  < -7$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:-2Cukierki dla Jasia na wieczor:-1
  then: ends

A class of 1 pupil has nobody to share with: a message in place of the results.
  < 1$
  < 10$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Nie ma z kim sie podzielic, w klasie jest tylko jeden uczen!
  then: ends

The smallest 32-bit number of pupils: the divisor is below 32 bits, each pupil gets 0 and all are left over.
  < -2147483648$
  < 7$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:0Cukierki dla Jasia na wieczor:7
  then: ends

The smallest 32-bit numbers of pupils and of sweets.
  < -2147483648$
  < -2147483648$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:0Cukierki dla Jasia na wieczor:-2147483648
  then: ends

0 pupils and the smallest 32-bit number of sweets: the true quotient is beyond 32 bits.
  < 0$
  < -2147483648$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:2147483648Cukierki dla Jasia na wieczor:0
  then: ends

Letters as the number of pupils: both counts are 0 and the program ends at once.
  < dwudziestu$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:0Cukierki dla Jasia na wieczor:0
  then: ends

A number of pupils beyond 32 bits fails its read at the smallest value; the sweets stay 0.
  < -99999999999$
  < 10$
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:0Cukierki dla Jasia na wieczor:0
  then: ends

Input ending right after the second number.
  < 4$
  < 10
  > Ile uczniow jest w Twojej klasie:Ile cukierkow kupila mama:Cukierki dla kazdego ucznia:3Cukierki dla Jasia na wieczor:1
  then: input closed, ends
