# month_days: the days of a month; for February the year decides.

January has 31 days, with no line end, and the program waits for Enter.
  < 1$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

March has 31 days.
  < 3$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

May has 31 days.
  < 5$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

July has 31 days.
  < 7$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

August has 31 days too.
  < 8$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

October has 31 days.
  < 10$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

December has 31 days.
  < 12$
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: waits for 1 Enter

April has 30 days.
  < 4$
  > Podaj numer miesiaca: Ten miesiac ma 30 dni!
  then: waits for 1 Enter

June has 30 days.
  < 6$
  > Podaj numer miesiaca: Ten miesiac ma 30 dni!
  then: waits for 1 Enter

September has 30 days.
  < 9$
  > Podaj numer miesiaca: Ten miesiac ma 30 dni!
  then: waits for 1 Enter

November has 30 days.
  < 11$
  > Podaj numer miesiaca: Ten miesiac ma 30 dni!
  then: waits for 1 Enter

February of 2024, divisible by 4, has 29 days; each prompt is on the screen while the program waits for its number.
  > Podaj numer miesiaca: _
  < 2$
  > Podaj rok: _
  < 2024$
  > Ten miesiac ma 29 dni!
  then: waits for 1 Enter

February of 2023 has 28 days.
  < 2$
  < 2023$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 28 dni!
  then: waits for 1 Enter

February of 1900, divisible by 100 but not by 400, has 28 days.
  < 2$
  < 1900$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 28 dni!
  then: waits for 1 Enter

February of 2000, divisible by 400, has 29 days.
  < 2$
  < 2000$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

February of the year 0 has 29 days.
  < 2$
  < 0$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

February of the year -4 has 29 days.
  < 2$
  < -4$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

February of the year -100 has 28 days.
  < 2$
  < -100$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 28 dni!
  then: waits for 1 Enter

February of the year -400 has 29 days.
  < 2$
  < -400$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

February of the smallest 32-bit year (divisible by 4, not by 100) has 29 days.
  < 2$
  < -2147483648$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

Month and year on one line: the year is taken without waiting.
  < 2 2024$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: waits for 1 Enter

Month 0 is refused and no year is asked for.
  < 0$
  > Podaj numer miesiaca: Niepoprawny numer miesiaca!
  then: waits for 1 Enter

Month 13 is refused.
  < 13$
  > Podaj numer miesiaca: Niepoprawny numer miesiaca!
  then: waits for 1 Enter

Month -1 is refused.
  < -1$
  > Podaj numer miesiaca: Niepoprawny numer miesiaca!
  then: waits for 1 Enter

Letters as the month are refused, and the program ends without waiting.
  < luty$
  > Podaj numer miesiaca: Niepoprawny numer miesiaca!
  then: ends

End of input at the month prompt: refused, and the program ends.
  > Podaj numer miesiaca: Niepoprawny numer miesiaca!
  then: input closed, ends

A blank after the month is taken by the pause, so the program ends without waiting.
  < 1 $
  > Podaj numer miesiaca: Ten miesiac ma 31 dni!
  then: ends

Letters as the year leave it at 0 (a leap year), and the program ends without waiting.
  < 2$
  < abc$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: ends

End of input at the year prompt: the year stays 0, and the program ends.
  < 2$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 29 dni!
  then: input closed, ends

A year beyond 32 bits fails its read at the largest value, 2147483647, not a leap year.
  < 2$
  < 99999999999$
  > Podaj numer miesiaca: Podaj rok: Ten miesiac ma 28 dni!
  then: ends
